"""A player that knows nothing of the board wins a whole game through the
real window: mouse clicks and screenshots only, remembering what each
uncovered box showed. Then the rating's message box is closed with the
keyboard, and the program is still there until Alt+X."""

import sys

from player import BOX_BACK, win_a_game
from xsession import check, main


def test(start):
    s = start()
    s.open_game()
    player = win_a_game(s)
    check(s.game.poll() is None, "the program still runs after the box is closed")

    def all_face_up(shot):
        return all(not player.is_gone(shot, k) and any(p != BOX_BACK for p in player.region(shot, k))
                   for k in range(1, 21))
    s.expect_screen(all_face_up, "every box is face up after the game")

    s.key("alt+x")
    check(s.wait_for_exit() == 0, "Alt+X ends the program with status 0")


if __name__ == "__main__":
    sys.exit(main(test))
