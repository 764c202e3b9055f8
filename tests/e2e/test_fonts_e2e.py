"""The game's own font configuration: with it (the user has set none) the
main window, Help's message box and the help window look exactly as with
the system's configuration; the game really reads it (a configuration that
names other fonts changes the window); a user's FONTCONFIG_FILE wins over
it; and one that names a folder that is not there is passed over."""

import glob
import os
import shutil
import sys
import tempfile
import time

from player import wait_for_message_box
from xsession import Failure, check, main

SYSTEM = {"FONTCONFIG_FILE": "/etc/fonts/fonts.conf"}    # as a user who has chosen the system's


def settled(s, window=None):
    """A window's pixels once it has painted and stays as it is."""
    deadline = time.monotonic() + 10
    last = None
    while time.monotonic() < deadline:
        time.sleep(0.15)
        shown = s.screenshot().region(*s.geometry(window))
        if shown == last:
            return shown
        last = shown
    raise Failure("window %s kept changing" % window)


def windows(start, program, env):
    """What the three windows show: the main window, the help window and
    Help's message box (with the help file moved away)."""
    folder = os.path.dirname(program)
    shown = {}
    s = start(program=program, env=dict(env, PATH="/nonexistent"))     # no opener: the game's help window
    s.open_game()
    shown["main window"] = settled(s)
    s.key("alt+h")
    help_window = s.wait_for_window(title="Pairwick Game Help")
    shown["help window"] = settled(s, help_window)
    s.close()
    os.rename(os.path.join(folder, "PairwickGameHelp.txt"), os.path.join(folder, "help.away"))
    try:
        s = start(program=program, env=env)
        s.open_game()
        s.key("alt+h")
        box = wait_for_message_box(s)
        shown["message box"] = settled(s, box)
        s.close()
    finally:
        os.rename(os.path.join(folder, "help.away"), os.path.join(folder, "PairwickGameHelp.txt"))
    return shown


def game_copy(source, root, name, conf=None):
    folder = os.path.join(root, name)
    shutil.copytree(source, folder)
    if conf is not None:
        with open(os.path.join(folder, "PairwickGameFonts.conf"), "w") as f:
            f.write(conf)
    return os.path.join(folder, "pairwick-game")


def conf_naming(*folders):
    dirs = "".join("<dir>%s</dir>" % d for d in folders)
    return ('<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
            '<fontconfig>%s<cachedir prefix="xdg">fontconfig</cachedir></fontconfig>' % dirs)


def test(start):
    source = os.path.dirname(os.path.abspath(sys.argv[1]))
    root = tempfile.mkdtemp(prefix="pairwick-fonts-")
    game = game_copy(source, root, "game")
    own = windows(start, game, {})
    system = windows(start, game, SYSTEM)
    for name in own:
        check(own[name] == system[name], "the %s looks the same with the game's font configuration as with the system's" % name)

    # A configuration of other fonts: one file, no Arial and no metric twin of it.
    others = os.path.join(root, "other-fonts")
    os.makedirs(others)
    mono = sorted(glob.glob("/usr/share/fonts/truetype/*/*Mono*.ttf"))
    check(bool(mono), "a monospace font to stand in: %s" % (mono[:1],))
    shutil.copy(mono[0], others)
    changed = game_copy(source, root, "other", conf_naming(others))
    s = start(program=changed)
    s.open_game()
    check(settled(s) != own["main window"], "the game draws with the fonts its configuration names")
    s.close()
    s = start(program=changed, env=SYSTEM)
    s.open_game()
    check(settled(s) == own["main window"], "a user's FONTCONFIG_FILE wins over the game's own")
    s.close()

    # A configuration that names a folder that is not there is not used.
    missing = game_copy(source, root, "missing", conf_naming(others, os.path.join(root, "no-such-folder")))
    s = start(program=missing)
    s.open_game()
    check(settled(s) == own["main window"], "a configuration naming a missing folder is passed over")
    s.close()


if __name__ == "__main__":
    sys.exit(main(test))
