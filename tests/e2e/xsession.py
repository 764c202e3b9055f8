"""Drives the real program as a person would: its own Xvfb, the mouse and
keyboard through xdotool (XTEST), and screenshots read from the X server."""

import collections
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from xlib import XError, connection, parent_of, screen_image, send_delete_window, x11

TITLE = "Pairwick Game"
# Waits on Orca (docs/testing.md says what was measured): the most one step
# may take it, on a machine so busy that it falls far behind the program;
# how long an Orca that has kept up with the program may go on not saying
# what is waited for before the wait gives up; and a step slow enough to be
# told on stdout.
ORCA_LIMIT = 90
ORCA_KEPT_UP = 10
SLOW_ORCA = 5
DESKTOP_ENTRY = "net.pairwick.PairwickGame.desktop"
SYSTEM_PYTHON = "/usr/bin/python3"      # Debian's Python, where Orca's and pyatspi's modules are
HERE = os.path.dirname(os.path.abspath(__file__))


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print("ok:", what)


def wait_for(condition, what, limit, seen=None, gone=None, interval=0.05):
    """Polls condition until it gives something true, and returns that.
    Every wait of the end-to-end tests comes here, and each has an end: it
    gives up after limit seconds, or at once when gone() says what ended
    that it needed (the program, Orca, the X server), with a Failure that
    names the step (what: the thing waited for) and, from seen(), what was
    there last."""
    start = time.monotonic()
    while True:
        value = condition()
        if value:
            return value
        ended = gone() if gone else None
        waited = time.monotonic() - start
        if ended or waited > limit:
            why = ended or "not after %.0f s" % waited
            try:
                last = seen() if seen else None
            except Exception as e:      # what the description needed may be gone too
                last = "(could not be told: %s)" % e
            raise Failure("waiting for %s: %s%s" % (what, why, "; last seen: %s" % last if last else ""))
        time.sleep(interval)


def read_line_from(fd, what, limit=30):
    """A line a process we started writes to a pipe (a display number, a
    bus address): waits for it for limit seconds at most, and not at all
    once the process has closed the pipe (ended)."""
    data = b""
    deadline = time.monotonic() + limit
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Failure("%s: nothing after %d s" % (what, limit))
        chunk = os.read(fd, 256)
        if not chunk:
            raise Failure("%s: it ended first%s" % (what, " after writing %r" % data.decode() if data else ""))
        data += chunk
    return data.decode().strip()


class Screenshot:
    """The whole screen as the X server holds it: one GetImage of the root
    window. (xwd is no good here: it puts windows with colormaps of their
    own together again one by one, and under a window manager it gave black
    rectangles where the screen showed a message box.)"""

    def __init__(self, display_name):
        image = screen_image(display_name)
        if image.bits_per_pixel not in (24, 32):
            raise Failure("screenshots of %d bits a pixel are not supported" % image.bits_per_pixel)
        self.bytes_per_pixel = image.bits_per_pixel // 8
        self.width, self.height = image.width, image.height
        self.bytes_per_line = image.bytes_per_line
        self.little = image.little_endian
        self.masks = image.masks
        self.pixels = image.pixels

    def pixel(self, x, y):
        return self.row(x, y, 1)[0]

    def row(self, x, y, w):
        """The pixels of w points from (x, y) rightwards, as RGB triples."""
        offset = y * self.bytes_per_line + self.bytes_per_pixel * x
        raw = self.pixels[offset:offset + self.bytes_per_pixel * w]
        if self.bytes_per_pixel == 4 and self.little and self.masks == (0xFF0000, 0xFF00, 0xFF):
            return list(zip(raw[2::4], raw[1::4], raw[0::4]))       # the common layout, read at C speed

        def channel(value, mask):
            shift = (mask & -mask).bit_length() - 1
            return (value & mask) >> shift
        step = self.bytes_per_pixel
        values = (int.from_bytes(raw[i:i + step], "little" if self.little else "big") for i in range(0, len(raw), step))
        return [tuple(channel(value, m) for m in self.masks) for value in values]

    def save_png(self, path, x, y, w, h, scale=1):
        """A rectangle of the screen as a PNG file, each pixel scale x scale."""
        rows = []
        for j in range(h):
            line = b"".join(bytes(p) * scale for p in self.row(x, y + j, w))
            rows.extend([b"\0" + line] * scale)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w * scale, h * scale, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(b"".join(rows))) + chunk(b"IEND", b""))

    def region(self, x, y, w, h):
        """The pixels of a rectangle, row by row, for comparing areas."""
        return tuple(p for j in range(h) for p in self.row(x, y + j, w))

    def read(self, x, y, w, h, picture=None, one_line=False, language="eng"):
        """The words in a rectangle of the screen as OCR (tesseract) reads
        them, magnified three times; picture: where to keep what it read."""
        picture = picture or tempfile.mkstemp(suffix=".png")[1]
        self.save_png(picture, x, y, w, h, scale=3)
        return ocr(picture, one_line, language)


def content_kinds():
    """The content kinds in the order Change Contents goes round them, from
    the digits the game starts with back to them: (name, caption) pairs, as
    the kinds' rows give them, from the file the build writes."""
    with open(os.environ["PAIRWICK_CONTENT_KINDS"], encoding="utf-8") as f:
        return [tuple(line.rstrip("\n").split("\t")) for line in f if line.strip()]


def ocr(picture, one_line=False, language="eng"):
    """The words in a picture file as tesseract reads them, on one line;
    language: tesseract's name for the language's model (deu, rus)."""
    # One thread: tesseract's OpenMP threads spin while they wait, and on a
    # busy machine they made the test four times as slow.
    result = subprocess.run(["tesseract", picture, "-", "-l", language, "--psm", "7" if one_line else "6"], capture_output=True,
                            text=True, timeout=60, env=dict(os.environ, OMP_THREAD_LIMIT="1"))
    return " ".join(result.stdout.split())


def wait_for_window_manager(display_name, alive, timeout=30):
    """Until the window manager manages a window mapped now: a window of our
    own, mapped and then taken into a frame. (openbox names itself on the
    root window before it is done starting, and a window mapped then was
    never shown.)"""
    with connection(display_name) as display:
        root = x11.XDefaultRootWindow(display)
        deadline = time.monotonic() + timeout
        while True:
            # A window mapped before the manager was ready stays unmanaged:
            # each try maps a new one.
            probe = x11.XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0)
            x11.XMapWindow(display, probe)
            x11.XFlush(display)
            tried_until = min(deadline, time.monotonic() + 2)
            while time.monotonic() < tried_until:
                if parent_of(display, probe) != root:
                    x11.XDestroyWindow(display, probe)
                    x11.XFlush(display)
                    return
                if not alive():
                    raise Failure("the window manager ended as it started")
                time.sleep(0.05)
            x11.XDestroyWindow(display, probe)
            if time.monotonic() >= deadline:
                raise Failure("the window manager did not take a window in %d s" % timeout)


def start_xvfb(size="800x700", log=None):
    """An X server of our own on a free display: (process, display name).
    -noreset: an X server resets when its last client leaves, and a reset
    closes every connection, one still being set up among them; a tool that
    looked for the window and left just as the program connected made the
    program fail to reach the display."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=log or subprocess.DEVNULL)
    os.close(write_fd)
    try:
        number = read_line_from(read_fd, "Xvfb to say its display")
    except Failure:
        xvfb.kill()
        xvfb.wait()
        raise
    finally:
        os.close(read_fd)
    return xvfb, ":" + number


class Session:
    """One Xvfb and one run of the program in it."""

    def __init__(self, program, program_args=(), env=None, size="800x700", window_manager=None,
                 session_bus=False, screen_reader=None):
        # env: variables to set for the program alone. window_manager: a
        # command that manages the windows, started and settled first.
        # session_bus: a D-Bus session bus of our own, as a desktop has
        # (with the accessibility bus it starts on demand). screen_reader:
        # the file where Orca, started first, writes its debug log, the
        # speech among it.
        self.program = program
        # Everything the session makes lives here and goes with it: the X
        # server's log, the runtime folder, the buses' sockets.
        self.folder = tempfile.mkdtemp(prefix="pairwick-session-")
        self.xvfb_log = open(os.path.join(self.folder, "xvfb.log"), "w")
        self.xvfb, self.display = start_xvfb(size, self.xvfb_log)
        self.env = dict(os.environ, DISPLAY=self.display)      # for the tools that drive the program
        self.env.pop("QT_QPA_PLATFORM", None)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "DBUS_SESSION_BUS_PID", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)                            # the user's desktop is not ours to use
        self.env["XDG_RUNTIME_DIR"] = os.path.join(self.folder, "runtime")
        os.mkdir(self.env["XDG_RUNTIME_DIR"], 0o700)
        self.wm = None
        self.game = None
        self.window = None
        self.bus = None
        self.orca = None
        self.orca_log = None
        try:
            if session_bus or screen_reader:
                self.start_session_bus()
            if screen_reader:
                self.start_orca(screen_reader)
            if window_manager:
                self.wm = subprocess.Popen(window_manager, env=self.env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
                wait_for_window_manager(self.display, lambda: self.wm.poll() is None)
            self.game = subprocess.Popen([program, *program_args], env=dict(self.env, **(env or {})))
        except BaseException:
            self.close()     # nothing of ours is left running when a start fails
            raise

    def start_session_bus(self):
        # Our own child in a process group of its own: what it starts on
        # demand (the accessibility bus and its registry) is in that group,
        # and the whole group goes at close, with no pid that could by then
        # be another's.
        read_fd, write_fd = os.pipe()
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=%d" % write_fd],
                                    pass_fds=(write_fd,), env=self.env, start_new_session=True,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        try:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line_from(read_fd, "dbus-daemon to say its session bus's address")
        finally:
            os.close(read_fd)

    def start_orca(self, log):
        prefs = os.path.join(self.folder, "orca-prefs")
        os.mkdir(prefs)
        output = self.orca_output = os.path.join(self.folder, "orca.out")
        # No speech server: the log has what Orca would say all the same.
        with open(output, "w") as out:
            self.orca = subprocess.Popen([SYSTEM_PYTHON, os.path.join(HERE, "orca_launcher.py"), "--disable", "speech",
                                          "--user-prefs", prefs, "--debug-file", log],
                                         env=self.env, stdout=out, stderr=subprocess.STDOUT)

        self.orca_log = log
        self.wait_for_orca(lambda: "Startup complete" in orca_log(log), "Orca to start", kept_up=None)

    def ended(self):
        """What has ended of the session's processes that a wait needs: the X
        server, Orca, the program (once started); None while all run."""
        if self.xvfb.poll() is not None:
            return "Xvfb ended with status %s%s" % (self.xvfb.returncode, self.xvfb_trouble())
        if self.orca and self.orca.poll() is not None:
            with open(self.orca_output, errors="replace") as f:
                return "Orca ended with status %s: %s" % (self.orca.returncode, f.read().strip()[-500:])
        if self.game and self.game.poll() is not None:
            return "the program ended with status %s" % self.game.returncode
        return None

    def orca_seen(self):
        """What Orca said last, and when it last wrote anything to its log."""
        said = spoken(self.orca_log)
        lines = orca_log(self.orca_log).rstrip().splitlines()
        if lines:       # the log is written a line at a time: its time is its last line's
            ago = time.time() - os.path.getmtime(self.orca_log)
            quiet = "; Orca last wrote to its log %.1f s ago: %r" % (ago, lines[-1][:200])
        else:
            quiet = "; Orca's log is empty"
        return "Orca said %s (%d lines in all)%s" % (" | ".join(repr(line) for line in said[-5:]) or "nothing",
                                                     len(said), quiet)

    def orca_unread(self):
        """How many bytes wait unread on Orca's sockets (its buses): what
        the program sent that Orca has not even taken in, as when it is
        stopped or blocked. None where ss (iproute2) is missing."""
        if not shutil.which("ss"):
            return None
        out = subprocess.run(["ss", "-xnp"], capture_output=True, text=True, timeout=30).stdout
        mine = "pid=%d," % self.orca.pid
        return sum(int(line.split()[2]) for line in out.splitlines() if mine in line and line.split()[2].isdigit())

    def wait_for_orca(self, condition, what, limit=ORCA_LIMIT, kept_up=ORCA_KEPT_UP):
        """Until condition holds on what Orca has logged. On a busy machine
        Orca falls seconds behind the program, and catches up. Gives up
        when Orca has kept up with the program (its queue taken, the last
        event done with, nothing unread on its sockets, looked at twice a
        second) for kept_up seconds on end and still not said it:
        what the program sent by then has been heard, so the thing waited
        for will not come; after limit seconds in any case (an Orca that
        never catches up); and at once when Orca, the program or the X
        server has ended. Orca's log grows all the time a game runs (the
        clock's label changes its name every second, and Orca logs each
        change), so its growth says nothing of the step waited for, and is
        not waited on. kept_up=None: the program may still be starting,
        and only limit counts. A wait that took long is said on stdout, as
        what to look at when the test slows down."""
        start = time.monotonic()
        since = [None]      # since when Orca has kept up, without a break
        sockets_read = [0]  # when its sockets were looked at last

        def gone():
            ended = self.ended()
            if ended or kept_up is None:
                return ended
            now = time.monotonic()
            idle = LogReader.of(self.orca_log).kept_up()
            if idle and now - sockets_read[0] >= 0.5:
                sockets_read[0] = now
                idle = not self.orca_unread()
            if not idle:
                since[0] = None
            elif since[0] is None:
                since[0] = now
            elif now - since[0] >= kept_up:
                return ("for %d s Orca has had nothing left to do (its queue taken, no event in hand, nothing unread)"
                        " and has not said it" % kept_up)
            return None
        wait_for(condition, what, limit, seen=self.orca_seen, gone=gone)
        took = time.monotonic() - start
        if took > SLOW_ORCA:
            print("slow: %.1f s waiting for %s" % (took, what))

    def run(self, *args, check_rc=True):
        try:
            result = subprocess.run(list(args), env=self.env, capture_output=True, text=True, timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure("%s did not end in 30 s" % " ".join(args))
        if check_rc and result.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout

    def wait_for_window(self, title=TITLE, timeout=15):
        def gone():
            if self.game.poll() is not None:
                return ("the program ended with status %s before its window mapped%s"
                        % (self.game.returncode, self.xvfb_trouble()))
            return self.ended()

        def mapped():
            out = self.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % title, check_rc=False).split()
            return int(out[0]) if out else None
        return wait_for(mapped, "a window titled %r to map" % title, timeout, gone=gone)

    def xvfb_trouble(self):
        """What the X server said, if it died or complained: for a program
        that could not reach it."""
        self.xvfb_log.flush()
        with open(self.xvfb_log.name, errors="replace") as f:
            said = f.read().strip()
        state = "" if self.xvfb.poll() is None else "; Xvfb ended with status %s" % self.xvfb.returncode
        return state + ("; Xvfb said: " + said[-500:] if said else "")

    def open_game(self):
        self.window = self.wait_for_window()
        self.origin = self.geometry()[:2]      # the window stays where it opened
        self.focus()
        return self.window

    def check_window_class(self, entry_path):
        """The window's WM_CLASS class is what the desktop entry claims, so
        that a dock ties the two together."""
        with open(entry_path) as f:
            claimed = [line.strip().split("=", 1)[1] for line in f if line.startswith("StartupWMClass=")]
        wm_class = self.run("xprop", "-id", str(self.window), "WM_CLASS").split("=", 1)[-1]
        klass = wm_class.partition(",")[2].strip().strip('"')
        check(claimed == [klass], "the window's class %r is the StartupWMClass of %s (%r)"
              % (klass, os.path.basename(entry_path), claimed))

    def focus(self, window=None):
        self.run("xdotool", "windowfocus", "--sync", str(window or self.window))

    def geometry(self, window=None):
        info = self.run("xwininfo", "-id", str(window or self.window))
        fields = {}
        for line in info.splitlines():
            if ":" in line:
                key, _, value = line.strip().partition(":")
                fields[key.strip()] = value.strip()
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]))

    def key(self, *keys):
        """Keys through XTEST to the focused window, as a keyboard would."""
        self.run("xdotool", "key", "--delay", "30", *keys)

    def click(self, x, y, repeat=1):
        """A left click at a point of the game window's client area."""
        left, top = self.origin
        self.click_on_screen(left + x, top + y, repeat)

    def click_on_screen(self, x, y, repeat=1):
        # One xdotool for the move and the click: the X server takes them in
        # that order. (No --sync: it waits for the pointer to leave where it
        # was, so a click where the pointer already stood waited 15 s.)
        self.run("xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(repeat), "--delay", "60", "1")

    def close_from_title_bar(self, window=None):
        """What a window manager's close box does: WM_DELETE_WINDOW to the window."""
        send_delete_window(self.display, window or self.window)

    def screenshot(self):
        return Screenshot(self.display)

    def client_pixel(self, shot, x, y):
        return shot.pixel(self.origin[0] + x, self.origin[1] + y)

    def client_region(self, shot, x, y, w, h):
        return shot.region(self.origin[0] + x, self.origin[1] + y, w, h)

    def expect_screen(self, condition, what, timeout=10, seen=None):
        """Screenshots until condition(shot) holds: the program paints in its
        own time. seen(shot): what the last screenshot showed, for the
        failure."""
        last = []

        def shown():
            last[:] = [self.screenshot()]
            return condition(last[0])

        def described():
            said = [seen(last[0])] if seen and last else []
            if self.game and self.game.poll() is not None:
                said.append("the program had ended with status %s" % self.game.returncode)
            return "; ".join(said)

        def gone():
            return "Xvfb ended with status %s" % self.xvfb.returncode if self.xvfb.poll() is not None else None
        wait_for(shown, what, timeout, seen=described, gone=gone)
        check(True, what)
        return last[0]

    def wait_until(self, condition, what, timeout=5):
        wait_for(condition, what, timeout)

    def wait_for_exit(self, timeout=10):
        try:
            return self.game.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("waiting for the program to end: it still runs after %d s" % timeout)

    def close(self):
        if self.game and self.game.poll() is None:
            self.game.kill()
            self.game.wait()
        if self.wm:
            self.wm.terminate()
            self.wm.wait()
        if self.orca:
            self.orca.terminate()
            try:
                self.orca.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.orca.kill()
                self.orca.wait()
        if self.bus:
            # The bus and what it started for us: the accessibility bus.
            end_group(self.bus)
        self.xvfb.terminate()
        self.xvfb.wait()
        self.xvfb_log.close()
        keep_logs(self.folder, self.orca_log)
        shutil.rmtree(self.folder, ignore_errors=True)


def keep_logs(folder, orca_log):
    """With PAIRWICK_E2E_KEEP set to a folder, what a session logged (the X
    server's log, Orca's output and its debug log) is copied there before
    it goes, one folder a session, for reading a failure afterwards."""
    keep = os.environ.get("PAIRWICK_E2E_KEEP")
    if not keep:
        return
    name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    target = tempfile.mkdtemp(prefix="%s-%s-" % (name, time.strftime("%H%M%S")), dir=os.makedirs(keep, exist_ok=True) or keep)
    logs = [os.path.join(folder, f) for f in ("xvfb.log", "orca.out")] + ([orca_log] if orca_log else [])
    for path in logs:
        if os.path.isfile(path):
            shutil.copy(path, target)


def end_group(leader, grace=3):
    """Ends a process of ours and every process in its process group:
    politely, then for sure. (While any of them lives, no new process can
    take the group's number, so the signals reach none but these.)"""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(leader.pid, sig)
        except ProcessLookupError:
            break
        deadline = time.monotonic() + grace
        while time.monotonic() < deadline:
            leader.poll()                           # a leader left a zombie would keep the group
            try:
                os.killpg(leader.pid, 0)
            except ProcessLookupError:
                break
            time.sleep(0.05)
        else:
            continue
        break
    leader.wait()


class LogReader:
    """A log another process writes, read as it grows: only what is new is
    read and parsed, so that a wait polling Orca's log (megabytes by the end
    of a game) takes next to no processor time from Orca on a busy
    machine. Whole lines only: a line being written waits for its end."""

    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'( voice=\S+)?(\{.*\})?\s*$")
    readers = {}

    @classmethod
    def of(cls, path):
        if path not in cls.readers:
            cls.readers[path] = cls(path)
        return cls.readers[path].update()

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = b""
        self.lines = []
        self.said = []      # what Orca said: one text a line
        # Orca's queue, as its log tells it: when each event it queued and
        # has not yet taken was read here, and since when it has been at
        # the event it took last, until it logs the end of its work on it.
        self.queued = collections.deque()
        self.at_work_since = None

    def update(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return self
        self.offset += len(data)
        *whole, self.partial = (self.partial + data).split(b"\n")
        now = time.monotonic()
        for line in whole:
            text = line.decode(errors="replace")
            self.lines.append(text)
            match = self.SPEECH.search(text)
            if match:
                self.said.append(match.group(1))
            if " - EVENT MANAGER: Queueing " in text:
                self.queued.append(now)
            elif " - EVENT MANAGER: Dequeued " in text:
                if self.queued:
                    self.queued.popleft()
                self.at_work_since = now
            elif text.startswith("^^^^^ PROCESS "):
                self.at_work_since = None
            else:
                pruned = re.search(r"EVENT MANAGER: \d+ events pruned\. New size: (\d+)", text)
                if pruned:      # a flood: only the focus and window events stay queued
                    while len(self.queued) > int(pruned.group(1)):
                        self.queued.popleft()
        return self

    def kept_up(self, within=1.0):
        """Orca has taken every event it queued, and finished its work on it,
        or has been at it for less than within seconds: it keeps up with
        the program. The clock's change every second is taken at once by an
        Orca that keeps up, and does not count against that."""
        now = time.monotonic()
        return ((not self.queued or now - self.queued[0] < within)
                and (self.at_work_since is None or now - self.at_work_since < within))


def orca_log(log):
    """Orca's debug log so far, its whole lines; empty before Orca has made it."""
    return "\n".join(LogReader.of(log).lines)


def spoken(log):
    """What Orca has said so far, from its debug log: one text a line (a
    copy: the caller may keep it)."""
    # SPEECH OUTPUT: 'text' and perhaps the voice and its settings.
    return list(LogReader.of(log).said)


def flood_dropped(log):
    """Orca, far behind, dropped events it had queued, and says so. At the
    end of a game every box shows its contents at once, some forty events,
    and the rating's box takes the focus a second after the last match: an
    Orca more than that second behind finds over fifty events queued, and
    keeps only the focus and the window's, passing over what the last try
    uncovered, its result and "Game Finished": when the focus arrives it
    prunes its queue, and before that it passes over each event it takes
    while the queue is that long. Both are in its log. (Fewer events at the
    end would spare a slow Orca.)"""
    said = orca_log(log)
    return "Pruning event queue due to flood" in said or "Not processing this event due to flood" in said


def allowed_actions(s, timeout=5):
    """What the window manager lets the player do with the game's window
    (_NET_WM_ALLOWED_ACTIONS), once it has taken the window on: the list
    once it holds close, or as it is after timeout seconds, for the caller
    to judge."""
    actions = [""]

    def holds_close():
        actions[0] = s.run("xprop", "-id", str(s.window), "_NET_WM_ALLOWED_ACTIONS")
        return "_NET_WM_ACTION_CLOSE" in actions[0]
    try:
        wait_for(holds_close, "the window manager to allow closing the window", timeout, interval=0.1)
    except Failure:
        pass
    return actions[0]


def with_orca(start, no_viewer=False, env=None):
    """The game under an Orca of its own, once Orca presents its window;
    with no_viewer, on a PATH that holds no viewer for the help file; env:
    more variables for the game."""
    log = os.path.join(tempfile.mkdtemp(prefix="pairwick-orca-log-"), "orca.log")
    game_env = dict(env or {})
    if no_viewer:
        game_env["PATH"] = os.path.dirname(log)
    s = start(screen_reader=log, env=game_env)
    s.open_game()
    s.wait_for_orca(lambda: "Pairwick Game frame." in spoken(log), "Orca to present the game's window", kept_up=None)
    return s, log


def fake_opener(folder, record):
    """An xdg-open that writes down its arguments, one to a line, byte for
    byte: written aside and then renamed, so that the record appears whole."""
    path = os.path.join(folder, "xdg-open")
    with open(path, "w") as f:
        f.write('#!/bin/sh\nfor a in "$@"; do printf "%%s\\n" "$a"; done > "%s.part" && mv "%s.part" "%s"\n'
                % (record, record, record))
    os.chmod(path, os.stat(path).st_mode | 0o100)


def opener_arguments(record, timeout=10):
    """What the fake opener was handed, once it has run: bytes, one to a line."""
    wait_for(lambda: os.path.exists(record), "the opener to run (its record %s)" % os.path.basename(record), timeout)
    with open(record, "rb") as f:
        return f.read().splitlines()


def copied_text(session, window, at):
    """A window's text as a player copies it: a click into it at a point of
    its own, Ctrl+A and Ctrl+C, read back from the clipboard."""
    session.focus(window)
    left, top = session.geometry(window)[:2]

    def copied():
        session.click_on_screen(left + at[0], top + at[1])
        session.key("ctrl+a", "ctrl+c")
        text = session.run("xclip", "-o", "-selection", "clipboard", check_rc=False)
        return text if text.strip() else None
    return wait_for(copied, "the text of window %s to be copied" % window, 10, interval=0.1)


def main(test):
    """Runs test(session_factory) and turns failures into an exit status."""
    if len(sys.argv) < 2:
        print("usage: %s PROGRAM" % sys.argv[0])
        return 2
    sessions = []
    # Every temporary file of the test goes in one folder, removed at the end.
    tempfile.tempdir = tempfile.mkdtemp(prefix="pairwick-e2e-")

    def start(*args, program=None, **kwargs):
        s = Session(program or sys.argv[1], *args, **kwargs)
        sessions.append(s)
        return s
    try:
        test(start)
    except (Failure, XError) as failure:
        print("FAIL:", failure)
        return 1
    finally:
        for s in sessions:
            s.close()
        shutil.rmtree(tempfile.tempdir, ignore_errors=True)
    print("PASS")
    return 0
