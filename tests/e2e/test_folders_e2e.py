"""The program's folder as the system names it: a folder whose name holds a
byte that is not UTF-8, and one whose path is longer than 4096 bytes (the
program started from inside it). In both the faces come from the face
files (the laughing face after a match) and Help hands the viewer the help
file's path, byte for byte; in German the game reads its catalogue there,
and Help hands over the German help file.

Usage: test_folders_e2e.py PROGRAM CASE, where CASE is "bytes" or "long"."""

import os
import shutil
import sys
import tempfile

from faces import faces_on_screen
from player import Player, start_game
from xsession import check, fake_opener, main, opener_arguments


def copy_program(source, folder):
    for name in os.listdir(source):
        there = os.fsencode(os.path.join(source, name))
        (shutil.copytree if os.path.isdir(there) else shutil.copy2)(there, os.path.join(folder, os.fsencode(name)))


def test(start, case):
    root = tempfile.mkdtemp(prefix="pairwick-folders-")
    tools = os.path.join(root, "tools")
    os.mkdir(tools)
    record = os.path.join(tools, "opened")
    fake_opener(tools, record)
    source = os.path.dirname(os.path.abspath(sys.argv[1]))
    here = os.getcwd()
    try:
        if case == "bytes":
            folder = os.path.join(os.fsencode(root), b"caf\xe9 \xff folder")     # Latin-1, never UTF-8
            os.mkdir(folder)
            copy_program(source, folder)
            program, expected = os.path.join(folder, b"pairwick-game"), os.path.join(folder, b"PairwickGameHelp.txt")
            german = os.path.join(folder, b"PairwickGameHelp_de.txt")
        else:
            # Made and entered a step at a time: no call takes a path that long.
            os.chdir(root)
            depth = 0
            while len(os.fsencode(os.getcwd())) <= 4200:
                os.mkdir("d" * 200)
                os.chdir("d" * 200)
                depth += 1
            copy_program(source, b".")
            print("   a folder %d bytes deep" % len(os.fsencode(os.getcwd())))
            program, expected = "./pairwick-game", b"./PairwickGameHelp.txt"
            german = b"./PairwickGameHelp_de.txt"

        s = start(program=program, env={"PATH": tools + os.pathsep + os.environ.get("PATH", "")})
        s.open_game()
        start_game(s)
        player = Player(s)
        player.find_a_pair()
        check(faces_on_screen(s, player.last_shot) == ["Laugh", "Laugh"],
              "a match shows the laughing face from Laugh.ico in that folder")

        s.key("alt+h")
        arguments = opener_arguments(record)
        check(arguments == [expected], "Help hands %r to the viewer (got %r)" % (expected, arguments))
        s.key("alt+x")
        check(s.wait_for_exit() == 0, "Alt+X ends the program with status 0")

        os.remove(record)
        s = start(program=program, env={"PATH": tools + os.pathsep + os.environ.get("PATH", ""), "LANGUAGE": "de"})
        s.open_game()
        s.key("alt+h")      # "&Hilfe"
        arguments = opener_arguments(record)
        check(arguments == [german], "in German, Help hands %r to the viewer (got %r)" % (german, arguments))
        s.close_from_title_bar()
        check(s.wait_for_exit() == 0, "closed, the program ends with status 0")
    finally:
        os.chdir(here)
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[2] not in ("bytes", "long"):
        print(__doc__)
        sys.exit(2)
    case = sys.argv.pop()
    sys.exit(main(lambda start: test(start, case)))
