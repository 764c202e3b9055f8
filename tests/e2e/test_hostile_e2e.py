"""The real program in a hostile setting: its folder copied to a path with
blanks, quotes, a semicolon, a leading dash and non-ASCII letters; face
files missing, empty, truncated, directories or huge non-images; the help
file missing or a directory, or no viewer on the PATH. It still starts, a
whole game can be played, Help says what went wrong, and nothing crashes.

Usage: test_hostile_e2e.py PROGRAM CASE, where CASE is 0 to 4: each case
damages every face file in another way, so that over the five cases every
face file meets every kind of damage."""

import os
import shutil
import sys
import tempfile

from player import close_message_box, start_game, wait_for_message_box, win_a_game
from xsession import Failure, check, main

FACES = ["Laugh.ico", "Smile.ico", "Flatmouth.ico", "Frown.ico"]
ODD_NAME = "-odd dir 'single' \"double\"; semi \u00fcber caf\u00e9"


def missing(path):
    os.remove(path)


def empty(path):
    open(path, "wb").close()


def truncated(path):
    with open(path, "rb") as f:
        head = f.read(70)
    with open(path, "wb") as f:
        f.write(head)


def directory(path):
    os.remove(path)
    os.mkdir(path)


def huge(path):
    with open(path, "wb") as f:
        f.write(b"this is no picture at all\n" * 1000)
        f.truncate(300 * 1024 * 1024)     # sparse: large, but costs no disk


DAMAGE = [missing, empty, truncated, directory, huge]
# What becomes of help in each case: the file missing or a directory, or no viewer to show it.
HELP = ["missing", "directory", "no viewer", "missing", "directory"]


def test_case(start, case):
    root = tempfile.mkdtemp(prefix="pairwick-hostile-")
    try:
        folder = os.path.join(root, ODD_NAME)
        shutil.copytree(os.path.dirname(os.path.abspath(sys.argv[1])), folder)
        for i, face in enumerate(FACES):
            damage = DAMAGE[(case + i) % len(DAMAGE)]
            damage(os.path.join(folder, face))
            print("   %s: %s" % (face, damage.__name__))
        help_file = os.path.join(folder, "PairwickGameHelp.txt")
        env = {}
        if HELP[case] == "missing":
            os.remove(help_file)
        elif HELP[case] == "directory":
            os.remove(help_file)
            os.mkdir(help_file)
        else:
            env["PATH"] = os.path.join(root, "nothing here")
        print("   help: %s" % HELP[case])

        s = start(program=os.path.join(folder, "pairwick-game"), env=env)
        s.open_game()
        win_a_game(s)

        s.key("alt+h")
        close_message_box(s, wait_for_message_box(s))
        check(s.game.poll() is None, "Help said what went wrong, and the game goes on")
        start_game(s)
        s.key("alt+h")
        close_message_box(s, wait_for_message_box(s))
        s.key("alt+r")
        s.key("alt+x")
        check(s.wait_for_exit() == 0, "Alt+X ends the program with status 0")
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    case = int(sys.argv.pop())
    if not 0 <= case < len(DAMAGE):
        raise Failure("no case %d" % case)
    sys.exit(main(lambda start: test_case(start, case)))
