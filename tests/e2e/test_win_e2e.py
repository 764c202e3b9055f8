"""A player that knows nothing of the board wins a whole game through the
real window: mouse clicks and screenshots only, remembering what each
uncovered box showed. The faces, read off the screen, are the smiling one at
the start, the laughing one after a match and the frowning one after a miss,
and after the rating the smiling one (fewer than 29 tries) or the flat-mouth
one. Then the rating's message box is closed with the keyboard, and the
program is still there until Alt+X."""

import sys

from faces import faces_on_screen
from player import BOX_BACK, win_a_game
from xsession import check, main


def test(start):
    s = start()
    s.open_game()
    s.expect_screen(lambda shot: faces_on_screen(s, shot) == ["Smile", "Smile"], "both faces smile at the start")
    player = win_a_game(s, watch_faces=True)
    # The box was closed with Return: the right face has the keyboard's
    # focus frame over its edge now, so the left one is read.
    after = "Smile" if player.tries < 29 else "Flatmouth"
    s.expect_screen(lambda shot: faces_on_screen(s, shot)[0] == after,
                    "after %d tries the face shows %s" % (player.tries, after))
    check(s.game.poll() is None, "the program still runs after the box is closed")

    def all_face_up(shot):
        return all(not player.is_gone(shot, k) and any(p != BOX_BACK for p in player.region(shot, k))
                   for k in range(1, 21))
    s.expect_screen(all_face_up, "every box is face up after the game")

    s.key("alt+x")
    check(s.wait_for_exit() == 0, "Alt+X ends the program with status 0")


if __name__ == "__main__":
    sys.exit(main(test))
