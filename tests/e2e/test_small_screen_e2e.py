"""On a screen 768 pixels high at a scale of 1.5 the window, whose fixed
place would run off the bottom, opens wholly on the screen, and its bottom
buttons take clicks: Exit ends the program."""

import sys

from xsession import check, main

SCALE = 1.5
SCREEN = (1024, 768)
CLIENT = (387, 481)            # the client area in pixels at a scale of 1
PLACE = (48, 52)               # its fixed place, likewise
EXIT_BUTTON = (333, 456)       # the middle of Exit, likewise


def scaled(v):
    return int(v * SCALE + 0.5)    # as Qt rounds a scaled size: halves up


def test(start):
    s = start(env={"QT_SCALE_FACTOR": str(SCALE)}, size="%dx%d" % SCREEN)
    s.open_game()
    left, top, width, height = s.geometry()
    check((width, height) == (scaled(CLIENT[0]), scaled(CLIENT[1])),
          "the window keeps its size at the scale: %dx%d" % (width, height))
    check(left >= 0 and top >= 0 and left + width <= SCREEN[0] and top + height <= SCREEN[1],
          "the window is wholly on the screen: %dx%d at %d,%d" % (width, height, left, top))
    check(left == scaled(PLACE[0]), "it moved only as far as it had to: left %d" % left)
    # (To a logical pixel: at 1.5 only every other one falls on a whole pixel.)
    check(SCREEN[1] - SCALE <= top + height <= SCREEN[1],
          "it moved only as far as it had to: its bottom at %d" % (top + height))
    s.click(scaled(EXIT_BUTTON[0]), scaled(EXIT_BUTTON[1]))
    status = s.wait_for_exit(timeout=10)
    check(status == 0, "Exit, at the window's bottom, ended the program (status %s)" % status)

    # On a screen it fits, its place is exactly the fixed one.
    s = start(env={"QT_SCALE_FACTOR": str(SCALE)}, size="1024x900")
    s.open_game()
    left, top = s.geometry()[:2]
    check((left, top) == (scaled(PLACE[0]), scaled(PLACE[1])),
          "on a screen it fits, the window is at its fixed place: %d,%d" % (left, top))


if __name__ == "__main__":
    sys.exit(main(test))
