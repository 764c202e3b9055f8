"""./play.sh as a player runs it, on a copy of this source tree in a
temporary folder (the checkout and its build trees are only read): the
first run builds with one line of progress and nothing else, starts the
game it built on the test's own display, and closing the window ends it
with status 0; on a terminal the one line is rewritten in place up to
100 %. With a compile error planted in the copy, the build fails: the end
of the compiler's output is shown, the error among it, with the file that
holds the whole of it named (build/play-build.log), the status is
non-zero, and the game built before is not started.

The copy's scripts/ensure-packages.sh is a stand-in that installs nothing:
it fails, naming them, when packages play.sh asks for are missing
(./test.sh installs them first)."""

import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from xlib import send_delete_window
from xsession import TITLE, Failure, check, end_group, main, start_xvfb

PROGRESS = "Building Pairwick Game..."
PLANTED = "not_declared_for_the_play_test"
BUILD_TIMEOUT = 480                   # the copy's first build, on a machine busy with the other tests

ENSURE_STAND_IN = """#!/bin/sh
# The play test's stand-in: it writes down what play.sh asks for and
# installs nothing; a missing package stops the run, named.
printf '%%s\\n' "$@" >"%s"
missing=
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "missing packages:$missing (the play test installs nothing; ./test.sh does)" >&2
exit 2
"""


def copy_of_tree(source, binary_dir):
    """The tree as it stands, edits not yet committed included, without
    Git's folder and without any build tree (a folder with a CMakeCache.txt)."""
    # A space in the folder's name, as in a player's "My Games".
    copy = os.path.join(tempfile.mkdtemp(prefix="pairwick-play-"), "Pairwick Game")

    def left_out(folder, names):
        if os.path.realpath(folder) != os.path.realpath(source):
            return []
        return [n for n in names if n == ".git" or os.path.exists(os.path.join(folder, n, "CMakeCache.txt"))
                or os.path.realpath(os.path.join(folder, n)) == os.path.realpath(binary_dir)]
    shutil.copytree(source, copy, symlinks=True, ignore=left_out)
    return copy


def packages_asked_for(copy):
    """PLAY_PACKAGES as scripts/packages.sh names them."""
    script = 'source "$1/scripts/packages.sh" && printf "%s\\n" "${PLAY_PACKAGES[@]}"'
    return subprocess.run(["bash", "-c", script, "-", copy], capture_output=True, text=True, check=True).stdout.split()


class Run:
    """One ./play.sh, in a process group of its own, with everything it
    writes (standard output and error together, as a player sees them) on a
    pipe or, with terminal, a terminal."""

    def __init__(self, play, env, terminal=False):
        if terminal:
            reader, writer = pty.openpty()
        else:
            reader, writer = os.pipe()
        self.process = subprocess.Popen([play], env=env, stdin=writer if terminal else subprocess.DEVNULL,
                                        stdout=writer, stderr=writer, start_new_session=True)
        os.close(writer)
        self.terminal = terminal
        self.output = bytearray()
        self.reader = threading.Thread(target=self.read, args=(reader,), daemon=True)
        self.reader.start()

    def read(self, fd):
        while True:
            try:
                chunk = os.read(fd, 65536)
            except OSError:                 # a terminal whose other end has closed
                chunk = b""
            if not chunk:
                os.close(fd)
                return
            self.output += chunk

    def text(self):
        """What it wrote once it has ended; a terminal's line ends as written."""
        self.reader.join(timeout=10)
        text = self.output.decode(errors="replace")
        return text.replace("\r\n", "\n") if self.terminal else text

    def end(self):
        if self.process.poll() is None:
            end_group(self.process)


def expect(condition, what, got):
    """check(), with what was seen named only when it is not what was expected."""
    if not condition:
        raise Failure("%s (got %r)" % (what, got))
    check(True, what)


def game_window(display, env):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE], env=env,
                           capture_output=True, text=True, timeout=30).stdout.split()
    return int(found[0]) if found else None


def until_window_or_end(run, display, env, timeout):
    """The game's window once it is shown, or None once play.sh has ended without one."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        window = game_window(display, env)
        if window:
            return window
        if run.process.poll() is not None:
            return game_window(display, env)
        time.sleep(0.2)
    raise Failure("play.sh neither showed the game nor ended in %d s; it wrote: %r"
                  % (timeout, run.output.decode(errors="replace")[-2000:]))


def play_and_close(play, env, copy, terminal, timeout):
    """A run that builds and starts the game: the window is the game the
    copy's build made, and closing it ends play.sh with status 0."""
    run = Run(play, env, terminal)
    try:
        window = until_window_or_end(run, env["DISPLAY"], env, timeout)
        expect(window is not None, "play.sh starts the game",
               "status %s; it wrote %r" % (run.process.poll(), run.output.decode(errors="replace")[-3000:]))
        pid = subprocess.run(["xdotool", "getwindowpid", str(window)], env=env, capture_output=True, text=True,
                             timeout=30).stdout.strip()
        program = os.path.realpath("/proc/%s/exe" % pid)
        built = os.path.realpath(os.path.join(copy, "build", "game", "pairwick-game"))
        check(program == built, "the game shown is the one the copy's build made (%s)" % program)
        send_delete_window(env["DISPLAY"], window)
        try:
            status = run.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end when its window was closed")
        check(status == 0, "closing the game's window ends play.sh with status 0 (got %d)" % status)
        return run.text()
    finally:
        run.end()


def test(source, binary_dir):
    copy = copy_of_tree(source, binary_dir)
    asked = os.path.join(os.path.dirname(copy), "packages-asked-for")
    stand_in = os.path.join(copy, "scripts", "ensure-packages.sh")
    with open(stand_in, "w") as f:
        f.write(ENSURE_STAND_IN % asked)
    play = os.path.join(copy, "play.sh")
    log = os.path.join(copy, "build", "play-build.log")

    xvfb, display = start_xvfb()
    runtime = tempfile.mkdtemp(prefix="pairwick-runtime-")
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime)
    # Nothing of the user's desktop, nor a make or a build that runs this test.
    for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                 "MAKEFLAGS", "MFLAGS", "MAKELEVEL", "CMAKE_BUILD_TYPE"):
        env.pop(name, None)
    try:
        # The first build, through a pipe: the line said once, nothing more.
        said = play_and_close(play, env, copy, terminal=False, timeout=BUILD_TIMEOUT)
        expect(said == PROGRESS + "\n", "the build is quiet: one line of progress and nothing else", said[-3000:])
        with open(asked) as f:
            check(f.read().split() == packages_asked_for(copy), "play.sh has scripts/ensure-packages.sh see to PLAY_PACKAGES first")
        with open(log, errors="replace") as f:
            check("Built target pairwick-game" in f.read(), "the build's output went to build/play-build.log")

        # On a terminal, over the build in place: one line, its percentage
        # rewritten in place, to 100 %.
        said = play_and_close(play, env, copy, terminal=True, timeout=120)
        lines = said.split("\n")
        states = lines[0].split("\r")
        expect(len(lines) == 2 and lines[1] == "" and states[-1] == PROGRESS + " 100%"
               and all(re.fullmatch(r"Building Pairwick Game\.\.\.( \d+%)?", state) for state in states),
               "on a terminal the one line is rewritten in place, ending at 100%", said[-3000:])

        # A compile error in the game's code, over the build that succeeded.
        with open(os.path.join(copy, "play", "picks.cpp"), "a") as f:
            f.write("\nint planted_by_the_play_test() { return %s; }\n" % PLANTED)
        run = Run(play, env)
        try:
            window = until_window_or_end(run, display, env, timeout=300)
            check(window is None, "after a failed build the game is not started")
            status = run.process.wait()
        finally:
            run.end()
        said = run.text()
        expect(status != 0, "a failed build ends play.sh with a non-zero status", status)
        lines = said.splitlines()
        expect(lines[:1] == [PROGRESS], "the progress line first", lines[:1])
        expect(any(PLANTED in line and "error" in line for line in lines), "the compiler's error is shown", said[-3000:])
        expect(lines and log in lines[-1], "the last line names %s" % log, lines[-1:])
        with open(log, errors="replace") as f:
            logged = f.read().splitlines()
        shown = lines[1:-1]
        expect(shown and len(shown) < len(logged) and shown == logged[-len(shown):],
               "what is shown is the end of the log, line for line (of %d lines)" % len(logged), shown)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print("usage: %s SOURCE_DIR BINARY_DIR" % sys.argv[0])
        sys.exit(2)
    sys.exit(main(lambda start: test(sys.argv[1], sys.argv[2])))
