"""With a screen reader, over a real accessibility bus: a box's press action
uncovers it, and with Orca listening (its speech read from its debug log)
a keyboard player hears the contents it uncovers, the result of every try
with the tries and matches so far, each pick's new state once, the prompt,
the pause, the end of the game with its tries and time, the numbers on asking (T), and the rating;
a pause and a resume each said as what they did, no decoration read out,
and no button with a caption gone stale; the new kind of contents on each
Change Contents, and Abort's result."""

import os
import re
import subprocess
import sys

from player import BOX_BACK, KeyboardPlayer, box_origin, close_message_box, rating_for, start_game, wait_for_message_box
from xsession import HERE, SYSTEM_PYTHON, check, content_kinds, flood_dropped, main, spoken, with_orca

def results(said):
    return [line for line in said if "You found a match!" in line or "Sorry, try again." in line]


class ListeningPlayer(KeyboardPlayer):
    """A keyboard player who hears each try's result before the next try,
    as a player who cannot see the board does."""

    def __init__(self, session, log):
        """Made before the keys that bring the focus to the board."""
        super().__init__(session)
        self.log = log
        self.picks = []     # (box, where in what Orca said the pick came)
        self.matched = []   # each try's outcome, as the player saw it
        # Where in what Orca said the focus's arrival on the box it has now
        # counts from: the last moment something could move it there.
        self.moved_at = len(spoken(log))

    def moving(self, there):
        self.moved_at = len(spoken(self.log))

    def press(self, k):
        """Goes there and listens: the box is heard arriving before it is
        picked, as a player who cannot see it hears it first. The arrival
        counts from the player's last key on the way or, when the focus was
        there already, from what last moved it: the pick before (a pair
        taken off hands the focus to a box nearby by itself, and Orca may
        say that box before the player looks), or the keys that brought it
        to the board."""
        self.go_to(k)
        since = self.moved_at
        self.s.wait_for_orca(lambda: any(re.match(r"Box %d push button\b" % k, line) for line in spoken(self.log)[since:]),
                             "Orca to present box %d before it is picked (try %d)" % (k, self.tries + 1))
        self.moved_at = len(spoken(self.log))
        self.picks.append((k, self.moved_at))
        self.s.key("space")

    def play_try(self):
        super().play_try()
        a, b = self.last_try
        self.matched.append(self.seen[a] == self.seen[b])

    def results_due(self):
        """What each try's result says, with its counts, in order."""
        due = []
        for tries, matched in enumerate(self.matched, 1):
            matches = sum(self.matched[:tries])
            due.append("%s %s, %s" % ("You found a match!" if matched else "Sorry, try again.",
                                      "1 try" if tries == 1 else "%d tries" % tries,
                                      "1 match" if matches == 1 else "%d matches" % matches))
        return due

    def states_said(self):
        """For each pick, the lines that said its new state, up to the next pick."""
        said = spoken(self.log)
        ends = [at for _, at in self.picks[1:]] + [len(said)]
        return [(k, [line for line in said[at:end] if re.search(r"\bBox %d\b.*\bshows\b" % k, line)])
                for (k, at), end in zip(self.picks, ends)]


def test(start):
    # The press action, as a screen reader or a switch device does it.
    s = start(session_bus=True, env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    s.open_game()
    start_game(s)
    result = subprocess.run([SYSTEM_PYTHON, os.path.join(HERE, "atspi_press.py"), "Box 7"], env=s.env,
                            capture_output=True, text=True, timeout=60)
    check(result.returncode == 0 and result.stdout.startswith("shows "),
          "Box 7's press action uncovers it: it says %r" % (result.stdout.strip() or result.stderr[-300:]))
    x, y = box_origin(7)
    s.expect_screen(lambda shot: any(p != BOX_BACK for p in s.client_region(shot, x, y, 66, 66)),
                    "box 7 shows its contents on the screen")
    s.key("alt+x")
    check(s.wait_for_exit() == 0, "Alt+X ends the program with status 0")

    # Orca, and a whole game from the keyboard.
    # Orca follows the game: it says where the focus is.
    s, log = with_orca(start)
    start_game(s)
    s.key("alt+p")
    s.wait_for_orca(lambda: any("Game paused." in line for line in spoken(log)), "Orca to say the game is paused")
    s.key("alt+r")
    s.wait_for_orca(lambda: any("Game resumed." in line for line in spoken(log)), "Orca to say the game goes on")
    player = ListeningPlayer(s, log)
    s.key(*["Tab"] * 5)
    player.wait_for_focus("Tab brings the focus to the board")
    player.win()
    rating = rating_for(player.tries)
    box = wait_for_message_box(s)
    s.wait_for_orca(lambda: rating in " ".join(spoken(log)), "Orca to say the rating %r" % rating)
    close_message_box(s, box)
    said = spoken(log)
    heard = len(results(said))
    pruned = flood_dropped(log)
    check(heard == player.tries or (heard == player.tries - 1 and pruned),
          "Orca said the result of each of the %d tries, once (%d said; %s)"
          % (player.tries, heard, "its log records events dropped for a flood" if pruned else "its log records no flood"))
    due = player.results_due()[:heard]
    wrong = [(i, line, want) for i, (line, want) in enumerate(zip(results(said), due), 1) if want not in line]
    check(not wrong, "each result Orca said is its try's, in order, with the tries and matches so far: not %r" % wrong[:3])
    states = player.states_said()
    twice = [(k, lines) for k, lines in states if len(lines) > 1]
    check(not twice, "no pick's state was said twice: %r" % twice)
    # The last try's two picks may go in Orca's prune at the end.
    unsaid = [k for k, lines in states[:-2] if not lines]
    check(not unsaid, "every pick's state was said: not those of boxes %r" % unsaid)
    whole_tries = player.tries if heard == player.tries else player.tries - 1     # as pruned above
    check(sum("shows" in line for line in said) >= 2 * whole_tries,
          "Orca said what each uncovered box shows")
    ending = ("Game Finished. %d tries, " % player.tries,) if heard == player.tries else ()   # pruned with the last result, when it was
    for words in ("Guess the matching box.", "Click on a green box.", rating) + ending:
        check(any(words in line for line in said), "Orca said %r" % words)
    last = max(i for i, line in enumerate(said) if line in results(said))
    check(not any("Pause Game" in line for line in said[last:]),
          "no stale button was said at the end: %r" % [line for line in said[last:] if "Pause Game" in line])
    s.key("t")
    # Said on its own: the last try's result carries the same counts.
    asked = "%d tries, 10 matches, " % player.tries
    s.wait_for_orca(lambda: any(re.sub(r"^notification ", "", line).startswith(asked) for line in spoken(log)),
                    "Orca to say %r on T" % asked)
    said = spoken(log)
    check(not any("<<" in line or ">>" in line for line in said),
          "Orca read out no decoration: %r" % [line for line in said if "<<" in line or ">>" in line])
    s.key("alt+x")
    check(s.wait_for_exit() == 0, "Alt+X ends the program with status 0")

    # Change Contents says the new kind as the frame's caption reads (Orca
    # ends it with a full stop; the board's own name, "Match Digits panel",
    # is no answer), round every kind and back to the digits.
    s, log = with_orca(start)
    captions = [caption for _, caption in content_kinds()]
    for kind in captions[1:] + captions[:1]:
        before = len(spoken(log))
        s.key("alt+c")
        s.wait_for_orca(lambda: any(re.search(re.escape(kind) + r"\.?$", line) for line in spoken(log)[before:]),
                        "Orca to say %r on Alt+C" % kind)
    # Abort redraws the whole board at once, and still its result is heard.
    start_game(s)
    s.wait_for_orca(lambda: any("Click on a green box." in line for line in spoken(log)), "Orca to say the game began")
    s.key("alt+a")
    s.wait_for_orca(lambda: any("Game aborted. The board is shown in order." in line for line in spoken(log)),
                    "Orca to say the game was aborted")
    s.key("alt+x")
    check(s.wait_for_exit() == 0, "Alt+X ends the program with status 0")

    # With no viewer for text on the desktop, the game's own help window is
    # read line by line as the caret goes down.
    s, log = with_orca(start, no_viewer=True)
    s.key("alt+h")
    s.wait_for_window(title="Pairwick Game Help")
    s.wait_for_orca(lambda: any("Pairwick Game Help" in line for line in spoken(log)), "Orca to present the help window")
    for downs, line in ((3, "A memory game of matching pairs for one player."), (2, "THE BOARD")):
        s.key(*["Down"] * downs)
        s.wait_for_orca(lambda: any(said.startswith(line) for said in spoken(log)), "Orca to read the line %r" % line)
    s.key("Escape")
    s.focus()
    s.key("alt+x")
    check(s.wait_for_exit() == 0, "Alt+X ends the program with status 0")


if __name__ == "__main__":
    sys.exit(main(test))
