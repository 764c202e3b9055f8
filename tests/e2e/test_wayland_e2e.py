"""The real program on Wayland, natively: under a headless weston it opens
at its fixed size with the ordered board, drawn as under X11, names its
desktop entry as its app_id, asks for its fixed size (the one way a Wayland
window says it has no maximise), and SIGTERM ends it with status 0."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import zlib

from xsession import Failure, check, main

APP_ID = "net.pairwick.PairwickGame"
WINDOW_BACK = (255, 224, 192)
WIDTH, HEIGHT = 387, 481


class Png:
    """The pixels of an 8-bit RGB or RGBA PNG, as weston-screenshooter writes it."""

    def __init__(self, data):
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise Failure("not a PNG")
        pos, idat = 8, b""
        while pos < len(data):
            length = int.from_bytes(data[pos:pos + 4], "big")
            kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
            if kind == b"IHDR":
                self.width, self.height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
                depth, colour, interlace = body[8], body[9], body[12]
                if depth != 8 or colour not in (2, 6) or interlace:
                    raise Failure("unexpected PNG format (depth %d, colour %d)" % (depth, colour))
                self.channels = 3 if colour == 2 else 4
            elif kind == b"IDAT":
                idat += body
            pos += 12 + length
        self.rows = self._unfilter(zlib.decompress(idat))

    def _unfilter(self, raw):
        n, stride = self.channels, self.width * self.channels
        rows, previous, pos = [], bytearray(stride), 0
        for _ in range(self.height):
            kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
            pos += 1 + stride
            for i in range(stride):
                a = line[i - n] if i >= n else 0
                b = previous[i]
                c = previous[i - n] if i >= n else 0
                if kind == 1:
                    line[i] = (line[i] + a) & 255
                elif kind == 2:
                    line[i] = (line[i] + b) & 255
                elif kind == 3:
                    line[i] = (line[i] + (a + b) // 2) & 255
                elif kind == 4:
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            rows.append(line)
            previous = line
        return rows

    def pixel(self, x, y):
        i = x * self.channels
        return tuple(self.rows[y][i:i + 3])


class Weston:
    """A headless weston of our own, drawn by pixman, with screenshots allowed."""

    def __init__(self):
        self.runtime = tempfile.mkdtemp(prefix="pairwick-wayland-")
        os.chmod(self.runtime, 0o700)
        self.socket = "wayland-pairwick"
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket)
        for name in ("DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            self.env.pop(name, None)            # nothing of the user's desktop
        self.log = open(os.path.join(self.runtime, "weston.log"), "w")
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--width=800", "--height=700",
             "--socket=" + self.socket, "--idle-time=0", "--debug"],
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 15
        while not os.path.exists(os.path.join(self.runtime, self.socket)):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise Failure("weston did not start: " + open(self.log.name).read()[-500:])
            time.sleep(0.05)

    def screenshot(self):
        folder = tempfile.mkdtemp(dir=self.runtime)
        subprocess.run(["weston-screenshooter"], cwd=folder, env=self.env, capture_output=True, timeout=30)
        names = os.listdir(folder)
        if not names:
            return None
        with open(os.path.join(folder, names[0]), "rb") as f:
            shot = Png(f.read())
        shutil.rmtree(folder)
        return shot

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)
        self.log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)


def client_area(shot):
    """The rectangle the window's back colour spans: the client area, inside
    the window's own decoration."""
    xs, ys = [], []
    for y in range(0, shot.height):
        row = [x for x in range(shot.width) if shot.pixel(x, y) == WINDOW_BACK]
        if row:
            xs += (row[0], row[-1])
            ys.append(y)
    if not ys:
        return None
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


# cmdStart's frame shows whether the window has the keyboard focus, which
# a headless weston, having no keyboard, never gives.
START_BUTTON = (176, 360, 201, 33)


def on_focus_frame(x, y):
    left, top, width, height = START_BUTTON
    inside = left <= x < left + width and top <= y < top + height
    return inside and min(x - left, left + width - 1 - x, y - top, top + height - 1 - y) < 5


# A grid of points over the whole client area: the board with its digits,
# the faces and the message line, the counters, the buttons and captions.
SAMPLES = [(x, y) for x in range(4, WIDTH, 9) for y in range(4, HEIGHT, 9) if not on_focus_frame(x, y)]


def x11_pixels(start):
    s = start()
    s.open_game()
    shot = s.expect_screen(lambda shot: s.client_pixel(shot, 2, 2) == WINDOW_BACK, "the X11 window painted")
    pixels = {p: s.client_pixel(shot, *p) for p in SAMPLES}
    s.key("alt+x")
    s.wait_for_exit()
    return pixels


def test(start):
    reference = x11_pixels(start)
    weston = Weston()
    try:
        trace = open(os.path.join(weston.runtime, "client.log"), "w")
        game = subprocess.Popen([sys.argv[1]], env=dict(weston.env, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client"),
                                stdout=subprocess.DEVNULL, stderr=trace)
        try:
            deadline, area, shot = time.monotonic() + 20, None, None
            while time.monotonic() < deadline:
                if game.poll() is not None:
                    raise Failure("the program ended with status %s on Wayland" % game.returncode)
                shot = weston.screenshot()
                area = shot and client_area(shot)
                if area and area[2:] == (WIDTH, HEIGHT):
                    left, top = area[:2]
                    if all(shot.pixel(left + x, top + y) == reference[(x, y)] for x, y in SAMPLES):
                        break
                time.sleep(0.1)
            check(area is not None and area[2:] == (WIDTH, HEIGHT),
                  "on Wayland the client area is %d x %d (got %s)" % (WIDTH, HEIGHT, area and area[2:]))
            left, top = area[:2]
            differ = [(x, y) for x, y in SAMPLES if shot.pixel(left + x, top + y) != reference[(x, y)]]
            check(not differ, "the window on Wayland shows the ordered board as on X11 (%d of %d points differ)"
                  % (len(differ), len(SAMPLES)))

            game.send_signal(signal.SIGTERM)
            try:
                status = game.wait(timeout=10)
            except subprocess.TimeoutExpired:
                raise Failure("SIGTERM did not end the program on Wayland")
            check(status == 0, "SIGTERM ends the program with status 0 (got %s)" % status)
        finally:
            if game.poll() is None:
                game.kill()
                game.wait()
            trace.close()
        with open(trace.name, errors="replace") as f:
            requests = f.read()
        check('set_app_id("%s")' % APP_ID in requests, "the window's app_id names its desktop entry, %s" % APP_ID)
        # A fixed size is what a Wayland window can ask for: a compositor
        # that draws the decoration offers no maximise for it. (Qt's own
        # decoration, drawn where the compositor draws none, as weston's,
        # shows a maximise button all the same, which does nothing.)
        fixed = ["xdg_toplevel@%s.set_%s_size(%d, %d)" % (toplevel, bound, WIDTH, HEIGHT)
                 for toplevel in set(re.findall(r"xdg_toplevel@(\d+)\.set_app_id", requests)) for bound in ("min", "max")]
        check(fixed and all(request in requests for request in fixed),
              "the window asks for a fixed size, %d x %d: %r" % (WIDTH, HEIGHT, re.findall(r"set_m(?:in|ax)_size\([^)]*\)", requests)))
    finally:
        weston.close()


if __name__ == "__main__":
    sys.exit(main(test))
