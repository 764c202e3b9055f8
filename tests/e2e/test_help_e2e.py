"""Help as desktops have it: an opener that starts and then gives up (exit
status 3, as xdg-open does with no method to show text), one that never
ends, and none at all. Each time Help shows the help text, in the game's
own window when no opener does, and every press starts the opener again,
also while one it started before is still running."""

import os
import stat
import sys
import tempfile

from player import Player, start_game
from xsession import Failure, check, copied_text, main

HELP_TITLE = "Pairwick Game Help"


def opener(folder, record, body):
    """An xdg-open that notes each start, then does what body says."""
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "xdg-open")
    with open(path, "w") as f:
        f.write('#!/bin/sh\necho started >> "%s"\n%s\n' % (record, body))
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


def starts(record):
    if not os.path.exists(record):
        return 0
    with open(record) as f:
        return len(f.read().splitlines())


def help_window(s, timeout=10):
    return s.wait_for_window(title=HELP_TITLE, timeout=timeout)


def no_help_window(s):
    return not s.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % HELP_TITLE, check_rc=False).split()


def shows_no_help_window(s, steps, what):
    """steps, with no help window up when they are done; a help window that
    came while they ran takes the game's focus and lies over its window,
    and is named as the cause when they fail for it."""
    try:
        steps()
    except Failure as failure:
        check(no_help_window(s), "%s (and then: %s)" % (what, failure))
        raise
    check(no_help_window(s), what)


def running(pid_file):
    """The openers whose pids are in pid_file that have not ended."""
    with open(pid_file) as f:
        pids = [int(p) for p in f.read().split()]
    alive = []
    for pid in pids:
        try:
            with open("/proc/%d/stat" % pid) as f:
                if f.read().rpartition(")")[2].split()[0] != "Z":
                    alive.append(pid)
        except FileNotFoundError:
            pass
    return alive


def test(start):
    help_file = os.path.join(os.path.dirname(os.path.abspath(sys.argv[1])), "PairwickGameHelp.txt")
    with open(help_file) as f:
        first_line = f.readline().strip()
    root = tempfile.mkdtemp(prefix="pairwick-help-")
    hanging = os.path.join(root, "hanging-pid")
    opener_env = os.path.join(root, "opener-environment")
    try:
        for case, body in (("gives up", 'env > "%s"; exit 3' % opener_env), ("never ends", 'echo $$ >> "%s"; exec sleep 1000' % hanging),
                           ("is missing", None)):
            tools = os.path.join(root, case.replace(" ", "-"))
            record = os.path.join(tools, "starts")
            path = "/usr/bin:/bin"
            if body:
                opener(tools, record, body)
                path = tools + os.pathsep + path
            s = start(env={"PATH": path})
            s.open_game()
            if case == "never ends":
                def presses_and_a_try():
                    for press in (1, 2):
                        s.key("alt+h")
                        s.wait_until(lambda: starts(record) >= press, "Help press %d to start the opener again" % press)
                        check(starts(record) == press, "Help press %d started one opener more (%d started)" % (press, starts(record)))
                    # The game has done all that the presses left it to do,
                    # at once or on a timer of up to half a second, once a
                    # try made after them has had its half second on the
                    # game's own clock and been covered again (or taken
                    # off): only then does no help window prove anything.
                    start_game(s)
                    Player(s).play_try()
                shows_no_help_window(s, presses_and_a_try, "an opener that is still running may show the text: the game shows none")
                check(len(running(hanging)) == 2, "both openers are still running (%s)" % running(hanging))
            else:
                for press in (1, 2):
                    s.key("alt+h")
                    window = help_window(s)
                    text = copied_text(s, window, (60, 40))
                    check(text.startswith(first_line) and "HOW TO PLAY" in text,
                          "the opener %s: Help press %d shows the help text in the game's window" % (case, press))
                    s.focus(window)
                    s.key("Escape")
                    s.wait_until(lambda: no_help_window(s), "Escape to close the help window")
                    s.focus()
            if case == "gives up":
                check(starts(record) == 2, "each press started the opener that gave up")
                # The viewer gets the player's environment as it was: the
                # game sets no font configuration for it.
                with open(opener_env) as f:
                    check("FONTCONFIG_FILE" not in f.read(), "the opener's environment has no FONTCONFIG_FILE")
            s.key("alt+x")
            check(s.wait_for_exit() == 0, "Alt+X ends the program with status 0")
            if case == "never ends":
                check(len(running(hanging)) == 2, "the openers live on after the game has ended (%s)" % running(hanging))
    finally:
        if os.path.exists(hanging):
            with open(hanging) as f:
                for pid in f.read().split():
                    os.kill(int(pid), 15)     # the openers that never ended, ours to end


if __name__ == "__main__":
    sys.exit(main(test))
