"""Under a window manager (openbox), as on a desktop: the fixed window
offers no maximise, and the rating's message
box, Help's message box and the help window show their text on the screen
itself, read by OCR from a screenshot of the whole screen, not of their own
windows."""

import os
import re
import shutil
import sys
import tempfile

from player import Player, close_message_box, rating_for, start_game, wait_for_message_box
from xsession import allowed_actions, check, main


def read_screen(s, window, folder, name):
    """The words on the screen where the window stands, as OCR reads them."""
    return s.screenshot().read(*s.geometry(window), picture=os.path.join(folder, name + ".png"))


def read_until(s, window, folder, name, words):
    text = ""
    for _ in range(20):     # a window paints in its own time
        text = read_screen(s, window, folder, name)
        if words in text:
            break
    return text


def test(start):
    folder = os.environ.get("PAIRWICK_KEEP_SHOTS") or tempfile.mkdtemp(prefix="pairwick-wm-")
    source = os.path.dirname(os.path.abspath(sys.argv[1]))

    # A won game: the rating's box lies wholly over the game's window.
    s = start(window_manager=["openbox"])
    s.open_game()
    # A fixed window asks for no maximise button, and the window manager
    # offers none: the Motif hints name no maximise function (0x10) nor
    # decoration (0x40), and openbox allows no maximise action.
    hints = s.run("xprop", "-id", str(s.window), "_MOTIF_WM_HINTS")
    values = [int(v, 16) for v in re.findall(r"0x[0-9a-f]+", hints)]
    check(len(values) == 5 and values[0] & 3 == 3 and not values[1] & 0x10 and not values[2] & 0x40,
          "the window asks for no maximise button: %r" % hints.strip())
    actions = allowed_actions(s)
    check("_NET_WM_ACTION_CLOSE" in actions and "MAXIMIZE" not in actions,
          "the window manager offers no maximise: %r" % actions.strip())
    start_game(s)
    player = Player(s)
    player.win()
    rating = rating_for(player.tries)
    box = wait_for_message_box(s)
    text = read_until(s, box, folder, "rating", rating)
    check(rating in text, "after %d tries the rating box shows %r on the screen: %r" % (player.tries, rating, text))
    close_message_box(s, box)
    s.key("alt+x")
    check(s.wait_for_exit() == 0, "Alt+X ends the program with status 0")

    # No opener on the PATH: Help shows the text in the game's own window.
    s = start(env={"PATH": folder}, window_manager=["openbox"])
    s.open_game()
    s.key("alt+h")
    window = s.wait_for_window(title="Pairwick Game Help")
    text = read_until(s, window, folder, "help", "HOW TO PLAY")
    check("HOW TO PLAY" in text, "the help window shows the help text on the screen: %r" % text[:100])
    s.focus(window)
    s.key("Escape")
    s.focus()
    s.key("alt+x")
    check(s.wait_for_exit() == 0, "Alt+X ends the program with status 0")

    # No help file: Help's message box says so, on the screen.
    game = os.path.join(folder, "game")
    shutil.copytree(source, game)
    os.remove(os.path.join(game, "PairwickGameHelp.txt"))
    s = start(program=os.path.join(game, "pairwick-game"), window_manager=["openbox"])
    s.open_game()
    s.key("alt+h")
    box = wait_for_message_box(s)
    text = read_until(s, box, folder, "missing", "is missing")
    check("is missing" in text, "the message box shows its text on the screen: %r" % text)
    close_message_box(s, box)
    s.key("alt+x")
    check(s.wait_for_exit() == 0, "Alt+X ends the program with status 0")


if __name__ == "__main__":
    sys.exit(main(test))
