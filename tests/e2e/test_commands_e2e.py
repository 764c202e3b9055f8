"""The commands through their access keys, as a person uses them: start,
pause, resume, abort and change contents, seen on screen."""

import sys

from player import BOX_BACK, FRAME_BACK, box_origin
from xsession import check, main

WINDOW_BACK = (255, 224, 192)


def test(start):
    s = start()
    s.open_game()

    def boxes(shot):
        return [s.client_region(shot, *box_origin(k), 66, 66) for k in range(1, 21)]

    def blank(region):
        return all(p == BOX_BACK for p in region)

    def after(keys, condition, what):
        s.key(keys)
        return s.expect_screen(condition, what)

    def face_up(shot):
        # Painted (the window's back colour is there: before its first frame
        # a window shows whatever was under it) and showing contents.
        return s.client_pixel(shot, 2, 2) == WINDOW_BACK and not any(blank(b) for b in boxes(shot))
    ordered = boxes(s.expect_screen(face_up, "the board starts face up"))

    after("alt+s", lambda shot: all(blank(b) for b in boxes(shot)), "Alt+S starts a game and blanks the board")
    after("alt+p", lambda shot: s.client_pixel(shot, *box_origin(1)) == WINDOW_BACK
          and s.client_pixel(shot, 12, 150) == WINDOW_BACK, "Alt+P hides the board frame")
    after("alt+r", lambda shot: all(blank(b) for b in boxes(shot)) and s.client_pixel(shot, 12, 150) == FRAME_BACK,
          "Alt+R shows the blank board again")
    after("alt+a", lambda shot: boxes(shot) == ordered, "Alt+A aborts and shows the board in order")

    def symbols_in_order(shot):
        b = boxes(shot)
        return not any(blank(x) for x in b) and b != ordered and b[0] == b[10] and b[0] != b[1]
    after("alt+c", symbols_in_order, "Alt+C changes the contents to symbols, in order, twice over")

    s.key("alt+x")
    check(s.wait_for_exit() == 0, "Alt+X ends the program")


if __name__ == "__main__":
    sys.exit(main(test))
