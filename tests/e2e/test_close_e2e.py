"""Closing the window from its title bar ends the program at once with
status 0 in every phase, also while a half-second timer is pending; so
does SIGTERM."""

import signal
import sys
import time

from player import box_origin, start_game, win_a_game
from xsession import check, main


def ends_at_once(s, what):
    began = time.monotonic()
    status = s.wait_for_exit(timeout=5)
    check(status == 0, "%s: status 0 (got %s) after %.2f s" % (what, status, time.monotonic() - began))


def click_box(s, k):
    x, y = box_origin(k)
    s.click(x + 33, y + 33)


def test(start):
    def closing(prepare, what):
        s = start()
        s.open_game()
        prepare(s)
        s.close_from_title_bar()
        ends_at_once(s, "closed " + what)

    closing(lambda s: None, "in Idle")
    closing(start_game, "while playing")
    closing(lambda s: (start_game(s), s.key("alt+p")), "while paused")

    def miss_pending(s):
        start_game(s)
        click_box(s, 1)
        click_box(s, 2)          # a try: its half-second timer is running
    closing(miss_pending, "with a half second pending")

    closing(win_a_game, "after a game")

    s = start()
    s.open_game()
    start_game(s)
    s.game.send_signal(signal.SIGTERM)
    ends_at_once(s, "SIGTERM while playing")


if __name__ == "__main__":
    sys.exit(main(test))
