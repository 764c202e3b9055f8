"""The real program in the player's language, and in English wherever it
has none.

A whole game in German and one in Russian, from the keyboard with Orca
listening (its speech read from its debug log): the buttons as drawn (read
by OCR in the language), each access key, the prompt, every try's result
with its counts in the language's plural forms, the end of the game, the
rating and the numbers on T (in Russian also on the key in T's place of
the Russian layout); Help opens the language's own help file. The
texts expected are the catalogues' own, read from translations/.

Then English, the same on the screen pixel for pixel: with no language
set at all, LANG=C.UTF-8, en_US, a LANGUAGE of codes nobody knows, English
asked before German, and German asked with its catalogue cut short."""

import os
import re
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ET

from player import KeyboardPlayer, wait_for_message_box, close_message_box, BOX_BACK, box_origin
from xsession import check, fake_opener, flood_dropped, main, opener_arguments, spoken, wait_for, with_orca

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
LANGUAGE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")

# The buttons' places in the window, in pixels: Start/Pause/Resume, Change/Abort.
START_BUTTON = (176, 360, 201, 33)
CHANGE_BUTTON = (176, 400, 201, 33)
RATINGS = [(14, "You deserve an A!"), (21, "My dad will give me 50 bucks if I get an A in this class!"),
           (29, "How do you auto-select the contents of a text box?"),
           (38, "Hours of practice will make you better!"),
           (10 ** 9, "Show me a good loser and I'll show you a REAL loser!")]

# xdotool takes keysym names, not letters: a Cyrillic letter is "Cyrillic_en"
# (an "н" it ignores, and the unicode name U043D types no access key).
CYRILLIC_KEYSYMS = dict(zip("абвгдежзийклмнопрстуфхцчшщъыьэюяё",
                            ("a be ve ghe de ie zhe ze i shorti ka el em en o pe er es te u ef ha tse che sha shcha "
                             "hardsign yeru softsign e yu ya io").split()))


def plural_form(language, n):
    """Which of the catalogue's forms a count takes, by Qt's rules."""
    if language == "ru":
        if n % 10 == 1 and n % 100 != 11:
            return 0
        return 1 if 2 <= n % 10 <= 4 and not 12 <= n % 100 <= 14 else 2
    return 0 if n == 1 else 1      # German


class Catalogue:
    def __init__(self, language):
        self.language = language
        self.texts = {}
        tree = ET.parse(os.path.join(SOURCE, "translations", "pairwick_%s.ts" % language))
        for context in tree.getroot().iter("context"):
            for message in context.iter("message"):
                translation = message.find("translation")
                forms = [f.text for f in translation.findall("numerusform")]
                self.texts[(context.findtext("name"), message.findtext("source"))] = forms or translation.text

    def __call__(self, context, source, *values):
        text = self.texts[(context, source)]
        for i, value in enumerate(values, 1):
            text = text.replace("%%%d" % i, value)
        return text

    def counted(self, source, n):
        return self.texts[("Speech", source)][plural_form(self.language, n)].replace("%n", str(n))

    def key(self, caption):
        """The access key of a button's caption, as xdotool names it."""
        letter = re.search(r"&([^&])", self("Buttons", caption)).group(1).lower()
        return "alt+" + ("Cyrillic_" + CYRILLIC_KEYSYMS[letter] if letter in CYRILLIC_KEYSYMS else letter)

    def shown(self, caption):
        return self("Buttons", caption).replace("&", "")


def plain(text):
    """Orca's log quotes what it says: compare without quotes and apostrophes."""
    return " ".join(re.sub(r"['\u2019\"\\]", "", text).split())


def heard(said, text):
    return any(plain(text) in plain(line) for line in said)


def told(said, numbers):
    """How many times the numbers were said on their own, as T says them,
    not after a try's result."""
    return sum(re.sub(r"^notification ", "", plain(line)).startswith(plain(numbers)) for line in said)


class ListeningPlayer(KeyboardPlayer):
    """Hears each try's result, in the language, before the next try."""

    def __init__(self, session, log, results):
        super().__init__(session)
        self.log = log
        self.results = results

    def results_heard(self):
        return [line for line in spoken(self.log) if any(plain(r) in plain(line) for r in self.results)]

    def play_try(self):
        super().play_try()
        if len(self.gone) < 20:
            self.s.wait_for_orca(lambda: len(self.results_heard()) >= self.tries,
                                 "Orca to say the result of try %d" % self.tries)


def ocr_language(language):
    return {"de": "deu", "ru": "rus"}[language]


def read_button(s, place, language="eng"):
    """Inside the focus frame, which OCR would take for letters."""
    x, y, w, h = place
    return s.screenshot().read(s.origin[0] + x + 6, s.origin[1] + y + 6, w - 12, h - 12, one_line=True, language=language)


def a_game_in(start, language):
    tr = Catalogue(language)
    tools = tempfile.mkdtemp(prefix="pairwick-tools-")
    record = os.path.join(tools, "opened")
    fake_opener(tools, record)
    s, log = with_orca(start, env={"LANGUAGE": language, "PATH": tools + ":" + os.environ["PATH"]})
    for place, caption in ((START_BUTTON, "&Start New Game"), (CHANGE_BUTTON, "&Change Contents")):
        read = read_button(s, place, ocr_language(language))
        check(plain(tr.shown(caption)).lower() == plain(read).lower(),
              "%s: the button reads %r (OCR read %r)" % (language, tr.shown(caption), read))

    s.key(tr.key("&Start New Game"))
    s.expect_screen(lambda shot: all(p == BOX_BACK for p in s.client_region(shot, *box_origin(1), 66, 66)),
                    "%s: %s starts a game" % (language, tr.key("&Start New Game")))
    read = read_button(s, START_BUTTON, ocr_language(language))
    check(plain(tr.shown("&Pause Game")).lower() == plain(read).lower(),
          "%s: the button now reads %r (OCR read %r)" % (language, tr.shown("&Pause Game"), read))
    s.key(*["Tab"] * 5)
    results = [tr("Message line", "You found a match!"), tr("Message line", "Sorry, try again.")]
    player = ListeningPlayer(s, log, results)
    player.wait_for_focus("Tab brings the focus to the board")
    player.win()
    rating = next(tr("Ratings", text) for below, text in RATINGS if player.tries < below)
    box = wait_for_message_box(s)
    s.wait_for_orca(lambda: heard(spoken(log), rating), "%s: Orca to say the rating %r" % (language, rating))
    close_message_box(s, box)
    said = spoken(log)
    ending = (tr("Message line", "Game Finished"), tr.counted("%n tries", player.tries))
    if not all(heard(said, text) for text in ending) and flood_dropped(log):
        # An Orca far behind at the end passes over the last result and the
        # end for the flood of boxes shown (as the Orca test says).
        print("note: %s: Orca dropped the end of the game for a flood, as its log records" % language)
        ending = ()
    for text in (tr("Message line", "Click on a green box."), tr("Message line", "Guess the matching box.")) + ending:
        check(heard(said, text), "%s: Orca said %r" % (language, text))
    counts = [line for line in player.results_heard()
              if re.search(r"\b\d+ \w+, \d+ \w+\b", line)]
    check(len(counts) >= player.tries - 1, "%s: each result came with its counts" % language)
    for line in counts:
        tries, matches = (int(n) for n in re.findall(r"\b(\d+) ", line)[:2])
        check(tr.counted("%n tries", tries) in line and tr.counted("%n matches", matches) in line,
              "%s: %r counts in the language's plural forms" % (language, line))
    s.key("t")
    asked = tr("Speech", "%1, %2, %3", tr.counted("%n tries", player.tries), tr.counted("%n matches", 10), "")
    s.wait_for_orca(lambda: told(spoken(log), asked), "%s: Orca to say %r on T" % (language, asked))
    if language == "ru":
        # With the Russian layout on, the key in T's place writes "е": it
        # tells the numbers all the same.
        said_before = told(spoken(log), asked)
        s.run("setxkbmap", "ru")
        s.key("Cyrillic_ie")
        s.wait_for_orca(lambda: told(spoken(log), asked) > said_before,
                        "ru: Orca to say %r on the key in T's place of the Russian layout" % asked)
    check(not any("<<" in line for line in spoken(log)), "%s: no decoration said" % language)

    s.key(tr.key("&Help"))
    opened = opener_arguments(record)
    check(opened and opened[-1].endswith(("PairwickGameHelp_%s.txt" % language).encode()),
          "%s: Help opens the language's own help file: %r" % (language, opened))
    s.key(tr.key("E&xit"))
    check(s.wait_for_exit() == 0, "%s: %s ends the program with status 0" % (language, tr.key("E&xit")))


def settled_window(s):
    """The window once it has drawn itself whole: the same in two screenshots
    in a row, the board's last box drawn."""
    last = [None]

    def same_twice():
        shot = s.expect_screen(lambda shot: any(p != BOX_BACK for p in s.client_region(shot, *box_origin(20), 66, 66)),
                               "the window has drawn its board")
        screen, before = s.client_region(shot, 0, 0, 387, 481), last[0]
        last[0] = screen
        return screen if screen == before else None
    return wait_for(same_twice, "the window to look the same in two screenshots in a row", 10)


def english_screens(start):
    """The window as it opens, once for each way of asking for English."""
    program = os.path.abspath(sys.argv[1])
    cut = tempfile.mkdtemp(prefix="pairwick-cut-catalogue-")
    shutil.copytree(os.path.dirname(program), cut, dirs_exist_ok=True)
    german = os.path.join(cut, "translations", "pairwick_de.qm")
    with open(german, "rb") as f:
        whole = f.read()
    with open(german, "wb") as f:
        f.write(whole[:len(whole) // 2])
    ways = [("LANG=C.UTF-8", {"LANG": "C.UTF-8"}, None),
            ("no language at all", {}, None),
            ("en_US", {"LANG": "en_US.UTF-8"}, None),
            ("unknown codes", {"LANGUAGE": "xx:yy:zz-QQ:tlh"}, None),
            ("English before German", {"LANGUAGE": "en_GB:de", "LANG": "de_DE.UTF-8"}, None),
            ("German cut short", {"LANGUAGE": "de"}, os.path.join(cut, os.path.basename(program)))]
    english = None
    for name, variables, other_program in ways:
        saved = {v: os.environ.pop(v) for v in LANGUAGE_VARIABLES if v in os.environ}
        os.environ.update(variables)
        try:
            s = start(program=other_program)
        finally:
            for v in LANGUAGE_VARIABLES:
                os.environ.pop(v, None)
            os.environ.update(saved)
        s.open_game()
        if english is None:
            english = settled_window(s)
            read = read_button(s, START_BUTTON)
            check(read == "Start New Game", "in English the first button reads 'Start New Game' (OCR read %r)" % read)
        else:
            s.expect_screen(lambda shot: s.client_region(shot, 0, 0, 387, 481) == english,
                            "%s: the window is English, pixel for pixel" % name)
        s.key("alt+x")
        check(s.wait_for_exit() == 0, "%s: Alt+X ends the program" % name)


def test(start):
    english_screens(start)
    for language in ("de", "ru"):
        a_game_in(start, language)


if __name__ == "__main__":
    sys.exit(main(test))
