"""The game starts fontconfig itself, from the player's own configuration
and without fontconfig's template catalogue. For each way a player sets up
fonts, the main window, Help's message box and the help window look
exactly as when fontconfig starts itself (FC_DEBUG set, which leaves it to
fontconfig), fontconfig says the same, the setup is seen (it changes what
the game shows, or brings back what it would lack), and only fontconfig's
own start reads the catalogue; where the two starts would differ, the game
leaves fontconfig to start itself. Every setup is a private copy in a
temporary folder with a home of its own and the caches it writes there:
the system's configuration, the user's and the system's font caches are
left as they are."""

import os
import shutil
import sys
import tempfile
import time

from player import wait_for_message_box
from xsession import Failure, check, main

SYSTEM_CONF = "/etc/fonts"
SYSTEM_CACHE = "/var/cache/fontconfig"
CATALOGUE = "/usr/share/fontconfig/conf.avail"     # fontconfig 2.14's template catalogue on Debian
FONTS = "/usr/share/fonts/truetype"
FONTCONFIG_START = {"FC_DEBUG": "0"}               # fontconfig starts itself, and debugs nothing
# No session bus, and none started for the game: one that D-Bus started on
# demand would outlive the game and hold strace.
NO_BUS = {"DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/pairwick-fonts-no-bus"}
XML = '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'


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


def traced(folder, game, run):
    """A script that runs the game under strace, its opened files and what
    it says on stderr written beside it."""
    script = os.path.join(folder, run + ".sh")
    with open(script, "w") as f:
        f.write('#!/bin/sh\nexec /usr/bin/strace -f -qq -e trace=openat -o "%s.opened" "%s" 2>"%s.said"\n'
                % (os.path.join(folder, run), game, os.path.join(folder, run)))
    os.chmod(script, 0o755)
    return script


def windows(start, game, env, run):
    """What the three windows show (the main window, the help window, and
    Help's message box with the help file moved away), whether fontconfig
    read its catalogue, and what it said."""
    folder = os.path.dirname(game)
    env = dict(env, **NO_BUS)
    shown = {}
    # LeakSanitizer cannot work under strace: in a sanitized build the traced
    # run is not checked for leaks (the run with the message box is).
    no_leak_check = {"ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"}
    # No opener: the game's own help window.
    s = start(program=traced(folder, game, run), env=dict(env, PATH="/nonexistent", **no_leak_check))
    s.open_game()
    shown["main window"] = settled(s)
    s.key("alt+h")
    help_window = s.wait_for_window(title="Pairwick Game Help")
    shown["help window"] = settled(s, help_window)
    s.focus()
    s.key("alt+x")
    check(s.wait_for_exit() == 0, "%s: the game ends with Exit" % run)
    s.close()
    help_file = os.path.join(folder, "PairwickGameHelp.txt")
    os.rename(help_file, help_file + ".away")
    try:
        s = start(program=game, env=env)
        s.open_game()
        s.key("alt+h")
        shown["message box"] = settled(s, wait_for_message_box(s))
        s.close()
    finally:
        os.rename(help_file + ".away", help_file)
    with open(os.path.join(folder, run + ".opened")) as f:
        read_catalogue = any('"%s"' % CATALOGUE in line and "O_DIRECTORY" in line for line in f)
    with open(os.path.join(folder, run + ".said"), errors="replace") as f:
        said = [line for line in f if line.startswith("Fontconfig")]
    return shown, read_catalogue, said


# --- the setups: each makes its files under root and gives the environment ---

def own_home(root):
    home = os.path.join(root, "home")
    os.makedirs(home)
    return {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"), "XDG_CACHE_HOME": os.path.join(home, ".cache")}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def system_copy(root, dirs=None):
    """The system's configuration copied, as FONTCONFIG_PATH names it: its
    caches are written under root first (the system's are still read), and
    dirs, if given, stand for its font folders."""
    conf = os.path.join(root, "fonts")
    shutil.copytree(SYSTEM_CONF, conf, symlinks=True)
    path = os.path.join(conf, "fonts.conf")
    with open(path) as f:
        text = f.read()
    check("<cachedir>/var/cache/fontconfig</cachedir>" in text, "the system's fonts.conf names its cache folder")
    text = text.replace("<cachedir>/var/cache/fontconfig</cachedir>",
                        "<cachedir>%s</cachedir><cachedir>/var/cache/fontconfig</cachedir>" % os.path.join(root, "cache"))
    if dirs is not None:
        check("<dir>/usr/share/fonts</dir>" in text, "the system's fonts.conf names /usr/share/fonts")
        text = text.replace("<dir>/usr/share/fonts</dir>", "".join("<dir>%s</dir>" % d for d in dirs))
    write(path, text)
    return {"FONTCONFIG_PATH": conf}


def player_conf(root, dirs, cache=True):
    """A configuration of the player's own that names these folders."""
    cachedir = "<cachedir>%s</cachedir>" % os.path.join(root, "cache") if cache else ""
    return XML + "<fontconfig>%s%s</fontconfig>\n" % ("".join("<dir>%s</dir>" % d for d in dirs), cachedir)


def preferring(family, *, instead_of, binding="weak"):
    return (XML + '<fontconfig><alias binding="%s"><family>%s</family><prefer><family>%s</family></prefer></alias>'
            "</fontconfig>\n" % (binding, instead_of, family))


def system_local_conf(root):
    env = system_copy(root)
    write(os.path.join(env["FONTCONFIG_PATH"], "local.conf"), preferring("Liberation Serif", instead_of="sans-serif"))
    return env


def system_conf_d_file(root):
    env = system_copy(root)
    write(os.path.join(env["FONTCONFIG_PATH"], "conf.d", "99-no-antialias.conf"),
          XML + '<fontconfig><match target="font"><edit name="antialias" mode="assign"><bool>false</bool></edit>'
          "</match></fontconfig>\n")
    return env


def user_fonts_conf(root):
    env = own_home(root)
    write(os.path.join(env["XDG_CONFIG_HOME"], "fontconfig", "fonts.conf"),
          preferring("DejaVu Serif", instead_of="Arial", binding="strong"))
    return env


def user_font_folder(root):
    # A system with DejaVu only; Arial's metric twin is in the player's folder.
    env = dict(own_home(root), **system_copy(root, dirs=[os.path.join(FONTS, "dejavu")]))
    shutil.copytree(os.path.join(FONTS, "liberation"), os.path.join(env["XDG_DATA_HOME"], "fonts", "liberation"))
    return env


def fontconfig_path(root):
    folder = os.path.join(root, "player")
    write(os.path.join(folder, "fonts.conf"), player_conf(root, [os.path.join(FONTS, "dejavu")]))
    return {"FONTCONFIG_PATH": folder}


def fontconfig_file(root):
    mono = os.path.join(root, "mono")
    os.makedirs(mono)
    shutil.copy(os.path.join(FONTS, "dejavu", "DejaVuSansMono.ttf"), mono)
    write(os.path.join(root, "player.conf"), player_conf(root, [mono]))
    return {"FONTCONFIG_FILE": os.path.join(root, "player.conf")}


def not_loading(root):
    write(os.path.join(root, "empty.conf"), "")
    return {"FONTCONFIG_FILE": os.path.join(root, "empty.conf")}


def including_itself(root):
    path = os.path.join(root, "self.conf")
    write(path, XML + "<fontconfig><include>%s</include></fontconfig>\n" % path)
    return {"FONTCONFIG_FILE": path}


# name, setup, the game starts fontconfig itself, the windows that differ
# from the system's configuration ("same main window": the setup brings back
# what it would lack).
CASES = [
    ("the system's configuration", lambda root: {}, True, []),
    ("a preference in the system's local.conf", system_local_conf, True, ["message box", "help window"]),
    ("a rule in a file of the system's conf.d", system_conf_d_file, True, ["main window", "message box", "help window"]),
    ("a preference in the user's fonts.conf", user_fonts_conf, True, ["main window"]),
    ("Arial's twin in the user's font folder only", user_font_folder, True, ["same main window"]),
    ("a configuration of the player's in FONTCONFIG_PATH", fontconfig_path, True, ["main window"]),
    ("a configuration of the player's in FONTCONFIG_FILE", fontconfig_file, True, ["main window"]),
    ("a configuration that does not load", not_loading, False, []),
    ("a configuration that includes itself and names no cache folder", including_itself, False, ["main window"]),
]


def caches_of_ours():
    """The files of the system's font cache that name a folder of this test:
    written by a game that read a configuration other than the one it was
    given (run as root, fontconfig writes to the first cache folder it may)."""
    ours = tempfile.gettempdir().encode()
    found = []
    for name in os.listdir(SYSTEM_CACHE):
        try:
            with open(os.path.join(SYSTEM_CACHE, name), "rb") as f:
                if ours in f.read():
                    found.append(os.path.join(SYSTEM_CACHE, name))
        except OSError:
            pass
    return found


def test(start):
    try:
        try_cases(start)
    finally:
        written = caches_of_ours()
        for path in written:
            os.remove(path)
    check(not written, "the system's font cache holds nothing of the test's folders (%s)" % written)


def try_cases(start):
    source = os.path.dirname(os.path.abspath(sys.argv[1]))
    reference = None
    for number, (name, setup, ours, differing) in enumerate(CASES):
        root = tempfile.mkdtemp(prefix="pairwick-fonts-")
        game = os.path.join(root, "game", "pairwick-game")
        shutil.copytree(source, os.path.dirname(game))
        env = dict(own_home(os.path.join(root, "clean")), **setup(root))
        seen, ours_read, ours_said = windows(start, game, env, "ours")
        itself, own_read, own_said = windows(start, game, dict(env, **FONTCONFIG_START), "itself")
        for window in seen:
            check(seen[window] == itself[window], "%s: the %s looks as when fontconfig starts itself" % (name, window))
        check(ours_said == own_said,
              "%s: fontconfig says the same, once (%r)" % (name, ours_said))
        if ours:
            check(own_read and not ours_read, "%s: the game starts fontconfig without the catalogue that "
                  "fontconfig's own start reads" % name)
        else:
            check(ours_read == own_read, "%s: the game leaves fontconfig to start itself (the catalogue %s)"
                  % (name, "read" if own_read else "unread, as with fontconfig's fallback"))
        if number == 0:
            reference = seen
        for window in ("main window", "message box", "help window"):
            if number and window in differing:
                check(seen[window] != reference[window], "%s: the %s shows it" % (name, window))
        if "same main window" in differing:
            check(seen["main window"] == reference["main window"], "%s: the main window has its fonts" % name)


if __name__ == "__main__":
    sys.exit(main(test))
