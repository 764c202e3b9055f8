"""The real program starts under X, shows its window and board where and as
laid out whatever its command line says, names the class its desktop entry
claims, names a platform plugin that cannot load, and Alt+X ends it with
status 0."""

import os
import subprocess
import sys

from player import BOX_BACK, box_origin
from xsession import DESKTOP_ENTRY, check, main

WINDOW_BACK = (255, 224, 192)
STRIP_BACK = (255, 247, 206)
NAVY = (0, 0, 128)


def without_display():
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    result = subprocess.run([sys.argv[1]], env=env, capture_output=True, text=True, timeout=30)
    lines = [line for line in result.stderr.splitlines() if line.strip()]
    check(result.returncode != 0, "with no display the program exits non-zero (got %d)" % result.returncode)
    check(len(lines) == 1 and "xvfb-run" in lines[0] and "install the package xvfb" in lines[0],
          "and says so in one line, with what to install: %r" % lines)


def with_a_plugin_that_cannot_load(session):
    """A platform plugin that does not start is named in one line, status 1."""
    for plugin, extra, named in (
            ("nonexistent", {}, "the Qt platform plugin 'nonexistent' could not be loaded."),
            ("xcb", {"DISPLAY": ":1999"}, "the Qt platform plugin 'xcb' could not be loaded (no display could be reached at :1999)"),
            # The Wayland plugin is there; what is missing is a compositor.
            ("wayland", {"WAYLAND_DISPLAY": "no-such-socket"}, "nothing answered at WAYLAND_DISPLAY (no-such-socket)"),
            ("wayland", {"WAYLAND_DISPLAY": ""}, "nothing answered at WAYLAND_DISPLAY (wayland-0)")):
        env = dict(session.env, QT_QPA_PLATFORM=plugin, **extra)
        result = subprocess.run([sys.argv[1]], env=env, capture_output=True, text=True, timeout=30)
        lines = [line for line in result.stderr.splitlines() if line.strip()]
        check(result.returncode == 1 and len(lines) == 1 and named in lines[0] and "'%s'" % plugin in lines[0],
              "a plugin that cannot start is named, and why: %r (status %d)" % (lines, result.returncode))


def test(start):
    without_display()
    s = start(program_args=["-qwindowtitle", "Other", "-qwindowgeometry", "200x100+300+300", "-reverse"])
    window = s.open_game()
    left, top, width, height = s.geometry()
    check((width, height) == (387, 481), "client area is 387 x 481 (got %d x %d)" % (width, height))
    check((left, top) == (48, 52), "client area opens at (48, 52) (got %d, %d)" % (left, top))
    check(s.run("xdotool", "getwindowname", str(window)).strip() == "Pairwick Game",
          "title is Pairwick Game, whatever the command line says")
    s.check_window_class(os.path.join(os.path.dirname(__file__), "..", "..", "packaging", DESKTOP_ENTRY))

    shot = s.expect_screen(lambda shot: s.client_pixel(shot, 2, 2) == WINDOW_BACK, "window back colour")
    bx, by = box_origin(1)
    check(s.client_pixel(shot, bx + 64, by + 64) == BOX_BACK, "box back colour")
    check(s.client_pixel(shot, 48 + 2, 320 + 30) == STRIP_BACK, "message line back colour")
    ink = sum(s.client_pixel(shot, bx + x, by + y) == NAVY for x in range(66) for y in range(66))
    check(ink > 50, "navy ink in box 1 (%d pixels)" % ink)
    # Boxes 1 and 11 hold the same pair, boxes 1 and 2 do not.
    def box(k):
        return s.client_region(shot, *box_origin(k), 66, 66)
    check(box(1) == box(11) and box(1) != box(2), "the ordered board: box 11 repeats box 1")

    with_a_plugin_that_cannot_load(s)

    s.focus()
    s.key("alt+x")
    status = s.wait_for_exit()
    check(status == 0, "Alt+X ends the program with status 0 (got %s)" % status)

    # Closing from the title bar (the window manager's close) ends it too.
    s2 = start()
    w2 = s2.open_game()
    s2.close_from_title_bar(w2)
    status = s2.wait_for_exit()
    check(status == 0, "closing the window ends the program with status 0 (got %s)" % status)


if __name__ == "__main__":
    sys.exit(main(test))
