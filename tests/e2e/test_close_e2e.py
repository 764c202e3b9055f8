"""Closing the window from its title bar ends the program at once with
status 0 in every phase, also while a half-second timer is pending; so
does SIGTERM. Each close comes once the screen shows the state it is made
in."""

import signal
import sys
import time

from player import BOX_BACK, WINDOW_BACK, Player, box_origin, start_game, win_a_game
from xsession import check, main

HALF_SECOND = 0.5
MESSAGE_LINE = (48, 320, 289, 32)       # lblCheerleader, in the client area
TRIES_AT_PENDING = 5                    # a machine too busy to close within the half second tries again


def ends_at_once(s, what):
    began = time.monotonic()
    status = s.wait_for_exit(timeout=5)
    check(status == 0, "%s: status 0 (got %s) after %.2f s" % (what, status, time.monotonic() - began))


def shows_contents(s, shot, k):
    return any(p != BOX_BACK for p in s.client_region(shot, *box_origin(k), 66, 66))


def message_line(s, shot):
    left, top = s.origin
    x, y, w, h = MESSAGE_LINE
    return shot.read(left + x, top + y, w, h, one_line=True)


def idle(s):
    s.expect_screen(lambda shot: s.client_pixel(shot, 2, 2) == WINDOW_BACK
                    and all(shows_contents(s, shot, k) for k in range(1, 21)), "Idle: the board is face up")


def paused(s):
    start_game(s)
    s.key("alt+p")

    def board_hidden_and_paused(shot):
        hidden = s.client_pixel(shot, *box_origin(1)) == WINDOW_BACK and s.client_pixel(shot, 12, 150) == WINDOW_BACK
        return hidden and message_line(s, shot) == "<<Game Paused>>"
    s.expect_screen(board_hidden_and_paused, "paused: the board is hidden and the message line says <<Game Paused>>")


def after_a_game(s):
    win_a_game(s)
    s.expect_screen(lambda shot: all(shows_contents(s, shot, k) for k in range(1, 21)),
                    "after a game: every box is face up")


def test(start):
    for prepare, what in ((idle, "in Idle"), (start_game, "while playing"), (paused, "while paused"),
                          (after_a_game, "after a game")):
        s = start()
        s.open_game()
        prepare(s)
        s.close_from_title_bar()
        ends_at_once(s, "closed " + what)

    # A try's half second begins when the game takes the second pick, after
    # the click on it was sent: a close that has reached the game before
    # half a second from then (its timers never fire early) comes while the
    # two boxes still show, as the screenshot that saw the second drawn did.
    for attempt in range(1, TRIES_AT_PENDING + 1):
        s = start()
        s.open_game()
        start_game(s)
        player = Player(s)
        player.uncover(1)
        clicked = time.monotonic()
        player.uncover(2)
        shot = player.last_shot
        check(shows_contents(s, shot, 1) and shows_contents(s, shot, 2),
              "the try's two boxes show, its half second pending")
        s.close_from_title_bar()
        after = time.monotonic() - clicked
        in_time = after < HALF_SECOND
        ends_at_once(s, "closed %.2f s after the click, %s" % (after, "with a half second pending" if in_time else
                                                                "about the end of the half second: once more"))
        if in_time:
            break
        check(attempt < TRIES_AT_PENDING, "a close within the half second, in %d attempts" % attempt)

    s = start()
    s.open_game()
    start_game(s)
    s.game.send_signal(signal.SIGTERM)
    ends_at_once(s, "SIGTERM while playing")


if __name__ == "__main__":
    sys.exit(main(test))
