"""The installed program: started through its launcher on the PATH, it
opens with the window class its desktop entry claims, shows its faces from the face files, hands its help file to the
desktop's opener, and Alt+X ends it; in Russian it reads its catalogue
from the installed folder and hands over the Russian help file."""

import os
import sys
import tempfile

from faces import faces_on_screen
from player import Player, start_game
from xsession import DESKTOP_ENTRY, check, fake_opener, main, opener_arguments


def test(start):
    launcher = sys.argv[1]
    program_folder = os.path.dirname(os.path.realpath(launcher))
    tools = tempfile.mkdtemp(prefix="pairwick-opener-")
    record = os.path.join(tools, "opened")
    fake_opener(tools, record)

    s = start(program=launcher, env={"PATH": tools + os.pathsep + os.environ.get("PATH", "")})
    s.open_game()
    check(True, "the installed program opens its window")
    prefix = os.path.dirname(os.path.dirname(os.path.abspath(launcher)))
    s.check_window_class(os.path.join(prefix, "share", "applications", DESKTOP_ENTRY))

    s.key("alt+h")
    arguments = [a.decode() for a in opener_arguments(record)]
    expected = os.path.join(program_folder, "PairwickGameHelp.txt")
    check(arguments == [expected], "Help hands %s to the opener (got %r)" % (expected, arguments))
    check(os.path.isfile(expected), "the help file is installed beside the program")

    start_game(s)
    player = Player(s)
    player.find_a_pair()
    check(faces_on_screen(s, player.last_shot) == ["Laugh", "Laugh"], "a match shows the laughing face from Laugh.ico")

    s.key("alt+x")
    check(s.wait_for_exit() == 0, "Alt+X ends the program with status 0")

    os.remove(record)
    s = start(program=launcher, env={"PATH": tools + os.pathsep + os.environ.get("PATH", ""), "LANGUAGE": "ru"})
    s.open_game()
    s.key("alt+Cyrillic_es")      # "&Справка"
    arguments = [a.decode() for a in opener_arguments(record)]
    expected = os.path.join(program_folder, "PairwickGameHelp_ru.txt")
    check(arguments == [expected], "in Russian, Help hands %s to the opener (got %r)" % (expected, arguments))
    s.close_from_title_bar()
    check(s.wait_for_exit() == 0, "closed, the program ends with status 0")


if __name__ == "__main__":
    sys.exit(main(test))
