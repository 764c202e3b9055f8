"""A player with only a keyboard wins a whole game: Tab to the board, the
arrows to a box, Space to uncover it, and Return to close the rating box.
It sees where the focus is by the focus frame and remembers what each box
it uncovered showed. The mouse is never used: the pointer stays where it
was."""

import sys

from player import KeyboardPlayer, start_game, wait_for_message_box, close_message_box
from xsession import check, main


def test(start):
    s = start()
    s.open_game()
    pointer = s.run("xdotool", "getmouselocation").split()[:2]     # x: and y:
    start_game(s)
    s.key(*["Tab"] * 5)     # from the right face, past the four buttons, to box 1
    player = KeyboardPlayer(s)
    check(player.wait_for_focus("Tab brings the focus to the board") == 1, "the focus frame is on box 1")
    player.win()
    check(True, "all ten pairs found with the keys in %d tries" % player.tries)
    close_message_box(s, wait_for_message_box(s))
    s.key("alt+x")
    check(s.wait_for_exit() == 0, "Alt+X ends the program with status 0")
    check(s.run("xdotool", "getmouselocation").split()[:2] == pointer, "the pointer never moved")


if __name__ == "__main__":
    sys.exit(main(test))
