"""A player that knows nothing of the board: it clicks boxes with the mouse
and remembers from screenshots what each uncovered box showed."""

from faces import faces_on_screen
from xsession import Failure, TITLE, check, wait_for

BOX_BACK = (192, 255, 192)
FRAME_BACK = (255, 255, 192)
WINDOW_BACK = (255, 224, 192)


def box_origin(k):
    row, column = (k - 1) // 5, (k - 1) % 5
    return 8 + 8 + 72 * column + 1, 8 + 16 + 72 * row + 1


class Player:
    def __init__(self, session, watch_faces=False):
        self.s = session
        self.watch_faces = watch_faces      # each try's face is checked on the screen
        self.seen = {}          # box -> what it showed
        self.gone = set()       # boxes taken off the board
        self.tries = 0

    def region(self, shot, k):
        return self.s.client_region(shot, *box_origin(k), 66, 66)

    def is_gone(self, shot, k):
        x, y = box_origin(k)
        return self.s.client_pixel(shot, x - 1, y - 1) == FRAME_BACK    # no border there any more

    def press(self, k):
        x, y = box_origin(k)
        self.s.click(x + 33, y + 33)

    def uncover(self, k):
        self.press(k)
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
        if self.watch_faces:
            face = "Laugh" if self.seen[a] == self.seen[b] else "Frown"
            self.s.expect_screen(lambda shot: faces_on_screen(self.s, shot) == [face, face],
                                 "try %d: both faces show %s" % (self.tries, face))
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


# The rating of a won game, by its tries: the first band whose bound lies
# above them (the start of each text, as OCR and Orca are sure to give it).
# The A's rating without its "!": tesseract reads "A!" in the message box
# as "Al", every time.
RATINGS = [(14, "You deserve an A"), (21, "My dad will give me 50 bucks"), (29, "How do you auto-select"),
           (38, "Hours of practice will make you better!"), (10 ** 9, "Show me a good loser")]


def rating_for(tries):
    return next(text for below, text in RATINGS if tries < below)


def start_game(s):
    s.key("alt+s")
    s.expect_screen(lambda shot: all(p == BOX_BACK for p in s.client_region(shot, *box_origin(1), 66, 66)),
                    "a new game blanks the board")


def wait_for_message_box(s, timeout=10):
    """The window of a message box: titled as the game's window, but not it."""
    def other():
        found = s.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE, check_rc=False).split()
        others = [int(w) for w in found if int(w) != s.window]
        return others[0] if others else None
    box = wait_for(other, "a message box titled %r" % TITLE, timeout, gone=s.ended)
    check(True, "a message box titled %r appears" % TITLE)
    return box


def close_message_box(s, box):
    """With the keyboard, as a person would: Return presses its OK button."""
    s.focus(box)
    s.key("Return")
    s.wait_until(lambda: str(box) not in s.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE,
                                                check_rc=False).split(), "the message box to close")
    s.focus()


def win_a_game(s, watch_faces=False):
    """A new game, won by a player that knows nothing of the board; the
    rating's message box is closed again. Returns the player."""
    start_game(s)
    player = Player(s, watch_faces)
    player.win()
    check(True, "all ten pairs found in %d tries" % player.tries)
    close_message_box(s, wait_for_message_box(s))
    return player


FOCUS_FRAME = (128, 0, 128)
KEY_FOR_MOVE = {(0, -1): "Left", (0, 1): "Right", (-1, 0): "Up", (1, 0): "Down"}


class KeyboardPlayer(Player):
    """A player with no mouse: it finds the focus by the focus frame, moves
    it with the arrows, Home, End and Tab, and uncovers a box with Space. What it knows of
    the board is what it has uncovered, and which boxes are gone."""

    def region(self, shot, k):
        x, y = box_origin(k)
        return self.s.client_region(shot, x + 2, y + 2, 62, 62)     # inside the focus frame

    def focused_box(self, shot):
        for k in range(1, 21):
            x, y = box_origin(k)
            if all(self.s.client_pixel(shot, x + dx, y + dy) == FOCUS_FRAME for dx, dy in ((0, 0), (33, 1), (65, 65))):
                return k
        return None

    def focus_seen(self, shot):
        k = self.focused_box(shot)
        return "the focus frame on box %d" % k if k else "no focus frame on the board"

    def wait_for_focus(self, what):
        shot = self.s.expect_screen(lambda shot: self.focused_box(shot), what, seen=self.focus_seen)
        return self.focused_box(shot)

    def arrive(self, k, key):
        """Where the focus goes from box k with a key, by the rules of the
        keys: an arrow along the row or column, over the boxes taken off,
        and nowhere at the edge; Home and End to the first and the last box
        on the board; Tab and Shift+Tab to the next box on the board, or off
        it (None)."""
        on_board = [b for b in range(1, 21) if b not in self.gone]
        if key in ("Home", "End"):
            return on_board[0 if key == "Home" else -1]
        if key in ("Tab", "shift+Tab"):
            step = [b for b in on_board if (b > k if key == "Tab" else b < k)]
            return (step[0] if key == "Tab" else step[-1]) if step else None
        (dr, dc), = [move for move, name in KEY_FOR_MOVE.items() if name == key]
        row, column = (k - 1) // 5, (k - 1) % 5
        while True:
            row, column = row + dr, column + dc
            if not (0 <= row < 4 and 0 <= column < 5):
                return k
            if row * 5 + column + 1 not in self.gone:
                return row * 5 + column + 1

    def go_to(self, target):
        """The keys along a shortest way there, each step checked on the
        screen."""
        start = self.wait_for_focus("a box has the focus")
        way = {start: []}
        frontier = [start]
        while target not in way and frontier:
            k = frontier.pop(0)
            for key in list(KEY_FOR_MOVE.values()) + ["Home", "End", "Tab", "shift+Tab"]:
                there = self.arrive(k, key)
                if there and there not in way:
                    way[there] = way[k] + [(key, there)]
                    frontier.append(there)
        if target not in way:
            raise Failure("box %d cannot be reached with the arrows" % target)
        for key, there in way[target]:
            self.moving(there)
            self.s.key(key)
            self.s.expect_screen(lambda shot: self.focused_box(shot) == there, "%s: the focus frame on box %d" % (key, there),
                                 seen=self.focus_seen)

    def moving(self, there):
        """Called before each key that moves the focus, to box there."""

    def press(self, k):
        self.go_to(k)
        self.s.key("space")
