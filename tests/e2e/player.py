"""A player that knows nothing of the board: it clicks boxes with the mouse
and remembers from screenshots what each uncovered box showed."""

import time

from xsession import Failure, TITLE, check

BOX_BACK = (192, 255, 192)
FRAME_BACK = (255, 255, 192)


def box_origin(k):
    row, column = (k - 1) // 5, (k - 1) % 5
    return 8 + 8 + 72 * column + 1, 8 + 16 + 72 * row + 1


class Player:
    def __init__(self, session):
        self.s = session
        self.seen = {}          # box -> what it showed
        self.gone = set()       # boxes taken off the board
        self.tries = 0

    def region(self, shot, k):
        return self.s.client_region(shot, *box_origin(k), 66, 66)

    def is_gone(self, shot, k):
        x, y = box_origin(k)
        return self.s.client_pixel(shot, x - 1, y - 1) == FRAME_BACK    # no border there any more

    def uncover(self, k):
        x, y = box_origin(k)
        self.s.click(x + 33, y + 33)
        shot = self.s.expect_screen(lambda shot: any(p != BOX_BACK for p in self.region(shot, k)),
                                    "box %d uncovered" % k)
        self.seen[k] = self.region(shot, k)
        self.last_shot = shot       # the window as the box came up, faces and message line included
        return self.seen[k]

    def settle(self, a, b):
        """Waits out the half second: the pair goes, or the boxes are covered again."""
        matched = self.seen[a] == self.seen[b]

        def settled(shot):
            if matched:
                return self.is_gone(shot, a) and self.is_gone(shot, b)
            return all(p == BOX_BACK for p in self.region(shot, a) + self.region(shot, b))
        self.s.expect_screen(settled, "try %d (%d, %d) %s" % (self.tries, a, b, "taken off" if matched else "covered"))
        if matched:
            self.gone.update((a, b))

    def known_pair(self):
        open_boxes = [k for k in self.seen if k not in self.gone]
        for i, a in enumerate(open_boxes):
            for b in open_boxes[i + 1:]:
                if self.seen[a] == self.seen[b]:
                    return a, b
        return None

    def play_try(self):
        pair = self.known_pair()
        if pair:
            a, b = pair
            self.uncover(a)
            self.uncover(b)
        else:
            unknown = [k for k in range(1, 21) if k not in self.seen]
            a = unknown[0]
            shown = self.uncover(a)
            partner = [k for k in self.seen if k != a and k not in self.gone and self.seen[k] == shown]
            b = partner[0] if partner else unknown[1]
            self.uncover(b)
        self.tries += 1
        self.last_try = (a, b)
        if len(self.gone) < 18 or self.seen[a] != self.seen[b]:
            self.settle(a, b)
        else:
            self.gone.update((a, b))

    def find_a_pair(self):
        """Tries until one pair is taken off the board."""
        while not self.gone:
            if self.tries > 20:
                raise Failure("no match in 20 tries")
            self.play_try()

    def win(self):
        while len(self.gone) < 20:
            if self.tries > 60:
                raise Failure("no win after 60 tries")
            self.play_try()


def start_game(s):
    s.key("alt+s")
    s.expect_screen(lambda shot: all(p == BOX_BACK for p in s.client_region(shot, *box_origin(1), 66, 66)),
                    "a new game blanks the board")


def wait_for_message_box(s, timeout=10):
    """The window of a message box: titled as the game's window, but not it."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = s.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE, check_rc=False).split()
        others = [int(w) for w in found if int(w) != s.window]
        if others:
            check(True, "a message box titled %r appears" % TITLE)
            return others[0]
        time.sleep(0.05)
    raise Failure("no message box titled %r appeared" % TITLE)


def close_message_box(s, box):
    """With the keyboard, as a person would: Return presses its OK button."""
    s.focus(box)
    s.key("Return")
    s.wait_until(lambda: str(box) not in s.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE,
                                                check_rc=False).split(), "the message box to close")
    s.focus()


def win_a_game(s):
    """A new game, won by a player that knows nothing of the board; the
    rating's message box is closed again. Returns the player."""
    start_game(s)
    player = Player(s)
    player.win()
    check(True, "all ten pairs found in %d tries" % player.tries)
    close_message_box(s, wait_for_message_box(s))
    return player
