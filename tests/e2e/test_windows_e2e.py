"""The Windows program and its two downloads under Wine on Xvfb, in a new
Wine prefix (Arial there is Liberation Sans) that scripts/test-windows-e2e.sh
makes and names in WINEPREFIX:

- the downloads' SHA-256 sums, one line each, as sha256sum writes them;
- the program's folder, copied into one whose name only UTF-8 spells: the
  icon resource; a screen reader arrives through UI Automation (Wine's,
  which has no notifications) and hears the window's name; the ordered
  board, a whole game won with the mouse, the faces from the face files,
  Help starting notepad with the help file's path as its one argument,
  Alt+X;
- the same folder under a German Windows, with a stand-in for Windows'
  UIAutomationCore.dll that writes down its calls: each announcement goes
  to UI Automation as a notification, in the player's language, from the
  game's window;
- the installer refuses Windows 7, and installs nothing;
- the installer, silent, into Program Files: the Start-menu shortcut (which
  starts the installed program) and the uninstall entry (name, version,
  publisher, icon, size), the version resource read back by Windows, the
  licences, every language's catalogue, Qt's catalogue for it and its help
  file, the help files' CRLF line ends; the installed game under openbox
  offers no resize or maximise, and its rating box stays open in every one
  of 20 won games; Help starts notepad with the installed help file;
- a second silent install, with /D=, into a new folder with non-ASCII
  letters: it replaces the first, leaving nothing of it, and the game
  plays from there;
- the silent uninstall, after which no file, folder (the new one above the
  install folder too), shortcut or registry entry of the game is left;
- the installer's pages, as a player goes through them with the mouse and
  the keyboard (Windows itself, asked by the probe, names the controls on
  each page and where they are): welcome, the MIT licence, a folder typed
  in, the Start-menu folder, and on the last page "Create a desktop
  shortcut", offered unticked, ticked: the desktop shortcut starts the
  installed program, and the uninstaller removes it with all the rest;
- the zip, unpacked into a folder named "Spiel é", plays, and carries every
  language's files as the installer does, and a README.txt on playing from
  it, which the installer does not install;
- under a German Windows locale (a German Unix locale made in the test's
  folder, which Wine turns into the Windows user's locale and UI
  languages) the game shows German and Help opens the German help file.

Usage: test_windows_e2e.py GAME_FOLDER FAKE_NOTEPAD PROBE UIA_STANDIN INSTALLER ZIP SHA256 VERSION"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zipfile
from collections import namedtuple

from player import BOX_BACK, Player, box_origin, close_message_box, start_game, wait_for_message_box, win_a_game
from xsession import TITLE, Failure, allowed_actions, check, main, wait_for

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
LAUGH_TONGUE = (255, 0, 0)      # only the laughing face has it
FOLDER_NAME = "Spiel \u00e9 \u65e5\u672c"


def icon_resources(path):
    """The program file's icon group resources, each as the list of the
    (width, height, colour count, bytes) of its icons, from the PE file."""
    with open(path, "rb") as f:
        data = f.read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    sections, optional = struct.unpack_from("<H", data, pe + 6)[0], struct.unpack_from("<H", data, pe + 20)[0]
    rva, size = struct.unpack_from("<II", data, pe + 24 + 112 + 2 * 8)     # the resource directory (PE32+)
    table = pe + 24 + optional
    for i in range(sections):
        _, vsize, vaddr, rawsize, rawptr = struct.unpack_from("<8sIIII", data, table + 40 * i)
        if vaddr <= rva < vaddr + max(vsize, rawsize):
            base = rawptr + rva - vaddr
            break
    else:
        return []

    def entries(offset):
        named, ids = struct.unpack_from("<HH", data, base + offset + 12)
        for j in range(named + ids):
            name, target = struct.unpack_from("<II", data, base + offset + 16 + 8 * j)
            yield name, target

    def leaf(target):
        while target & 0x80000000:
            target = next(entries(target & 0x7FFFFFFF))[1]
        at, length = struct.unpack_from("<II", data, base + target)
        return data[rawptr + at - vaddr:rawptr + at - vaddr + length]

    by_type = dict(entries(0))
    if 14 not in by_type or 3 not in by_type:
        return []
    icons = {name: leaf(target) for name, target in entries(by_type[3] & 0x7FFFFFFF)}
    groups = []
    for _, target in entries(by_type[14] & 0x7FFFFFFF):
        group = leaf(target)
        count = struct.unpack_from("<H", group, 4)[0]
        members = []
        for j in range(count):
            w, h, colours, _, _, _, _, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * j)
            members.append((w, h, colours, icons.get(icon_id, b"")))
        groups.append(members)
    return groups


def ico_images(path):
    """The (width, height, colour count, bytes) of each image of an .ico file."""
    with open(path, "rb") as f:
        data = f.read()
    count = struct.unpack_from("<H", data, 4)[0]
    images = []
    for j in range(count):
        w, h, colours, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * j)
        images.append((w, h, colours, data[offset:offset + size]))
    return images


UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pairwick Game"
VENDOR_KEY = r"HKLM\Software\Pairwick Game developers"
WON_GAMES_UNDER_OPENBOX = 20
# No winemenubuilder: it would copy every shortcut the installers make, the
# desktop's among them, into the user's own menus, icons and desktop.
WINE_ENV = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d"}


def wine(*args, timeout=120, env=None):
    """A Windows program under Wine, with no display, to its end; its status
    and output. env: variables to set for it."""
    result = subprocess.run([WINE, *args], capture_output=True, timeout=timeout,
                            env=dict(os.environ, **WINE_ENV, **(env or {})))
    return result.returncode, result.stdout.decode("utf-8", "replace")


def wine_settled():
    """Waits until every Windows program of the prefix has ended (the
    uninstaller goes on a moment after it returns, from a copy of itself)."""
    subprocess.run([WINESERVER, "-w"], timeout=120)


def install(probe_exe, installer, folder=None):
    """The installer run silently, as an administrator types it, with /D=
    and the folder last and unquoted if a folder is given; its status once
    it and all it started have ended. (Wine would quote an argument with a
    space in it, and NSIS takes a quoted /D= for no /D= at all.)"""
    line = '"%s" /S' % windows_path(installer) + (" /D=" + folder if folder else "")
    rc, _ = wine(probe_exe, "run", line)
    wine_settled()
    return rc


def drive_c(*parts):
    return os.path.join(os.environ["WINEPREFIX"], "drive_c", *parts)


def windows_path(path):
    return wine("winepath", "-w", path)[1].strip()


def registry(probe_exe, key):
    """The values of a registry key, by name, or None if there is no such
    key: read by the probe, which hands names in any script over in UTF-8
    (reg.exe prints them in the console's code page)."""
    rc, out = wine(probe_exe, "registry", key)
    if rc != 0:
        return None
    return dict(line.split("=", 1) for line in out.splitlines() if "=" in line)


def probe(probe_exe, *args, env=None):
    rc, out = wine(probe_exe, *args, env=env)
    return dict(line.split("=", 1) for line in out.splitlines() if "=" in line)


def has_crlf_only(path):
    with open(path, "rb") as f:
        data = f.read()
    return data.count(b"\n") > 10 and data.count(b"\r\n") == data.count(b"\n") == data.count(b"\r")


def start_windows_game(start, program, window_manager=None, env=None):
    s = start(program=WINE, program_args=[program], env=dict(WINE_ENV, **(env or {})), window_manager=window_manager)
    s.window = s.wait_for_window(timeout=60)
    s.origin = s.geometry()[:2]
    s.focus()
    return s


def ordered_board(s):
    def ordered(shot):
        boxes = [s.client_region(shot, *box_origin(k), 66, 66) for k in range(1, 21)]
        shown = all(any(p != BOX_BACK for p in b) for b in boxes)
        pairs = all(boxes[k] == boxes[k + 10] for k in range(10))
        return shown and pairs and len({tuple(b) for b in boxes[:10]}) == 10
    s.expect_screen(ordered, "the ordered board: ten different boxes, then the same ten again", timeout=30)


def help_opens_notepad(s, folder, notepad, help_file="PairwickGameHelp.txt"):
    """Help starts the notepad put beside the game with the help file's
    Windows path as its one argument."""
    record = os.path.join(folder, "opened.txt")
    shutil.copy2(notepad, os.path.join(folder, "notepad.exe"))
    s.key("alt+h")
    deadline = time.monotonic() + 20
    while not os.path.exists(record) and time.monotonic() < deadline:
        time.sleep(0.1)
    time.sleep(0.3)     # it may still be writing
    with open(record, "rb") as f:
        opened = f.read().decode("utf-8").splitlines() if os.path.exists(record) else []
    helpfile = windows_path(os.path.join(folder, help_file))
    check(opened == ["1", helpfile], "Help starts notepad with %r as its one argument (got %r)" % (helpfile, opened))
    for name in ("notepad.exe", "opened.txt"):     # nothing of the test's is left for the uninstaller
        os.remove(os.path.join(folder, name))


def exit_with_notepad_open(s, folder, notepad):
    """Exit while Help's Notepad is still open: the game ends at once with
    status 0, and Notepad lives on."""
    shutil.copy2(notepad, os.path.join(folder, "notepad.exe"))
    stay, ended = os.path.join(folder, "stay.txt"), os.path.join(folder, "ended.txt")
    with open(stay, "w") as f:
        f.write("stay\n")
    s.key("alt+h")
    record = os.path.join(folder, "opened.txt")
    deadline = time.monotonic() + 20
    while not os.path.exists(record) and time.monotonic() < deadline:
        time.sleep(0.1)
    check(os.path.exists(record), "Help starts the notepad that stays open")
    s.focus()
    s.key("alt+x")
    check(s.wait_for_exit(timeout=30) == 0, "Exit with Notepad still open ends the program with status 0")
    s.close()
    os.remove(stay)
    deadline = time.monotonic() + 20
    while not os.path.exists(ended) and time.monotonic() < deadline:
        time.sleep(0.1)
    check(os.path.exists(ended), "Notepad is still running after the game has ended, and ends by itself")
    time.sleep(0.3)     # it may still be ending
    for name in ("notepad.exe", "opened.txt", "ended.txt"):
        os.remove(os.path.join(folder, name))


def end_game(s, exit_key="alt+x"):
    s.focus()
    s.key(exit_key)
    check(s.wait_for_exit(timeout=30) == 0, "%s ends the program with status 0" % exit_key.title())
    s.close()


def plays(start, program, where, probe_exe=None):
    """The game from a folder: the ordered board and a whole game won with
    the mouse, the laughing face from Laugh.ico at its end. With the probe,
    a screen reader comes first, through Wine's UI Automation, which has no
    notifications for the game's announcements: the game plays on without."""
    s = start_windows_game(start, program)
    if probe_exe:
        # As NVDA and Narrator come: Qt then takes a screen reader to be
        # listening, and the game makes its announcements.
        seen = probe(probe_exe, "screenreader", TITLE)
        check(seen.get("provider") == "1" and seen.get("name") == TITLE,
              "a screen reader, through UI Automation, finds the window named %r: %r" % (TITLE, seen))
    ordered_board(s)
    player = win_a_game(s)
    check(LAUGH_TONGUE in s.client_region(player.last_shot, 8, 320, 32, 32),
          "the winning match shows the laughing face from Laugh.ico, from %s" % where)
    return s


def hears_announcements(start, program, probe_exe, standin, german_env):
    """Under a German Windows, with the stand-in for UIAutomationCore.dll in
    Windows' own folder, where the game (and Qt) take it from: a screen
    reader arrives, a game starts and a try is made with the mouse. Each
    announcement goes to UI Automation as a notification, in the player's
    language: a command's result said in full (ActionCompleted,
    ImportantAll), in BSTRs, from the provider of the game's window, which
    the game lets go of again."""
    system_dll = drive_c("windows", "system32", "uiautomationcore.dll")
    record = drive_c("windows", "system32", "uia-calls.txt")
    wines = file_bytes(system_dll)
    shutil.copy2(standin, system_dll)
    try:
        env = dict(german_env, WINEDLLOVERRIDES=WINE_ENV["WINEDLLOVERRIDES"] + ";uiautomationcore=n")
        s = start_windows_game(start, program, env=env)
        probe(probe_exe, "screenreader", TITLE)
        start_key = german_catalogue_text("&Start New Game")
        s.key("alt+" + start_key[start_key.index("&") + 1].lower())
        s.expect_screen(lambda shot: all(p == BOX_BACK for p in s.client_region(shot, *box_origin(1), 66, 66)),
                        "a new game blanks the board")
        player = Player(s)
        player.play_try()
        a, b = player.last_try
        matched = player.seen[a] == player.seen[b]
        tries, matches = german_catalogue_forms("%n tries"), german_catalogue_forms("%n matches")
        expected = [german_catalogue_text("Click on a green box."), german_catalogue_text("Guess the matching box."),
                    "%s %s, %s" % (german_catalogue_text("You found a match!" if matched else "Sorry, try again."),
                                   tries[0].replace("%n", "1"), matches[0 if matched else 1].replace("%n", "1" if matched else "0"))]

        def calls():
            return file_bytes(record).decode("utf-8").splitlines() if os.path.exists(record) else []

        def notifications():
            return [line.split(" ", 5) for line in calls() if line.startswith("notification ")]
        wait_for(lambda: len(notifications()) >= len(expected), "%d notifications" % len(expected), 10,
                 seen=calls, gone=s.ended)
        said = notifications()
        check([n[5].split("\t")[0] for n in said[:len(expected)]] == expected,
              "the screen reader is told, as notifications, %r (told %r)" % (expected, [n[5] for n in said]))
        check(all(n[1:5] == ["2", "0", "handed", "bstr"] and n[5].endswith("\tPairwickGame.Announcement") for n in said),
              "each one an ActionCompleted notification, ImportantAll, in BSTRs, from a provider the window handed: %r"
              % said)
        end_game(s, exit_key="alt+b")
        hosts = [line for line in calls() if line.startswith("host ")]
        check(hosts == ["host " + TITLE] * len(said) and calls().count("released") == len(hosts),
              "each notification comes from the provider of the window %r, let go of afterwards: %r" % (TITLE, calls()))
    finally:
        with open(system_dll, "wb") as f:
            f.write(wines)
        if os.path.exists(record):
            os.remove(record)


def installed_files(folder):
    return sorted(os.path.relpath(os.path.join(d, f), folder) for d, _, files in os.walk(folder) for f in files)


SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
QT_CATALOGUES = "/usr/share/qt6/translations"


def file_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def languages():
    """The game's languages besides English, from its catalogues' sources."""
    return sorted(name[len("pairwick_"):-len(".ts")] for name in os.listdir(os.path.join(SOURCE, "translations"))
                  if name.startswith("pairwick_") and name.endswith(".ts") and name != "pairwick_en.ts")


def carries_languages(folder, where):
    """Each language's catalogue, Qt's own catalogue for it (where Debian
    has one: it is that very file), and its help file, with the English one,
    all help files with Windows' line ends."""
    langs = languages()
    check(langs, "the game has languages besides English: %r" % langs)
    files = set(installed_files(folder))
    for lang in langs:
        check(os.path.join("translations", "pairwick_%s.qm" % lang) in files,
              "%s carries translations\\pairwick_%s.qm" % (where, lang))
        debian = os.path.join(QT_CATALOGUES, "qtbase_%s.qm" % lang)
        shipped = os.path.join(folder, "translations", "qtbase_%s.qm" % lang)
        if os.path.exists(debian):
            check(os.path.exists(shipped) and file_bytes(shipped) == file_bytes(debian),
                  "%s carries Qt's translations\\qtbase_%s.qm, Debian's file" % (where, lang))
        else:
            print("NOTE: Debian has no qtbase_%s.qm, so %s goes without" % (lang, where))
    helps = ["PairwickGameHelp.txt"] + ["PairwickGameHelp_%s.txt" % lang for lang in langs]
    for name in helps:
        check(name in files and has_crlf_only(os.path.join(folder, name)),
              "%s carries %s with CRLF line ends" % (where, name))
        marked = file_bytes(os.path.join(folder, name)).startswith(b"\xef\xbb\xbf")
        check(marked == (name != "PairwickGameHelp.txt"),
              "%s carries %s %s UTF-8's byte order mark" % (where, name, "with" if name != "PairwickGameHelp.txt" else "without"))
    check(sorted(f for f in files if f.startswith("PairwickGameHelp")) == sorted(helps),
          "%s carries the %d help files and no other" % (where, len(helps)))


def check_installed(folder, probe_exe, version, ship):
    program = os.path.join(folder, "pairwick-game.exe")
    check(os.path.isfile(program), "the program is installed in %s" % folder)
    shipped = [f for f in installed_files(ship) if f != "README.txt"]
    check(installed_files(folder) == sorted(shipped + ["Uninstall.exe"]),
          "the installed folder holds what the zip holds but its README.txt, and the uninstaller")
    entry = registry(probe_exe, UNINSTALL_KEY) or {}
    check(entry.get("DisplayName") == "Pairwick Game" and entry.get("DisplayVersion") == version
          and entry.get("Publisher") == "Pairwick Game developers",
          "Add/Remove Programs has the game, its version %s and its publisher: %r" % (version, entry))
    check(entry.get("DisplayIcon") == windows_path(program),
          "the uninstall entry's icon is the installed program's: %r" % entry.get("DisplayIcon"))
    size = int(entry.get("EstimatedSize", "0"), 16) if entry.get("EstimatedSize", "").startswith("0x") else 0
    on_disk = sum(os.path.getsize(os.path.join(folder, f)) for f in installed_files(folder)) // 1024
    check(abs(size - on_disk) <= on_disk // 10, "the uninstall entry gives the size, %d KB (%d KB on disk)" % (size, on_disk))
    check(entry.get("UninstallString", "").strip('"') == windows_path(os.path.join(folder, "Uninstall.exe")),
          "the uninstall entry names the uninstaller in %s" % folder)
    shortcut = drive_c("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", "Pairwick Game", "Pairwick Game.lnk")
    check(os.path.isfile(shortcut), "the Start menu has the Pairwick Game shortcut")
    with open(shortcut, "rb") as f:
        link = f.read()
    check("pairwick-game.exe".encode("utf-16-le") in link or b"pairwick-game.exe" in link,
          "the Start-menu shortcut names pairwick-game.exe")
    target = probe(probe_exe, "shortcut", windows_path(shortcut)).get("target")
    check(target == windows_path(program), "the Start-menu shortcut starts the installed program %r (it starts %r)"
          % (windows_path(program), target))
    resource = probe(probe_exe, "version", windows_path(program))
    check(resource.get("ProductVersion") == version and resource.get("FileVersion") == version
          and resource.get("FixedFileVersion", "").startswith(version + ".") and resource.get("ProductName") == "Pairwick Game"
          and "Pairwick Game developers" in resource.get("LegalCopyright", ""),
          "Windows reads the installed program's version resource: version %s, %r" % (version, resource))
    check(has_crlf_only(os.path.join(folder, "PairwickGameHelp.txt")), "the installed help file has CRLF line ends")
    carries_languages(folder, "the installed folder")
    for name, words in (("LICENSE.txt", "MIT License"), (os.path.join("licences", "Qt.txt"), "apt-get source qt6-base="),
                        (os.path.join("licences", "Qt.txt"), "GNU LESSER GENERAL PUBLIC LICENSE"),
                        (os.path.join("licences", "mingw-w64-runtime.txt"), "GCC Runtime Library Exception")):
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
            check(words in f.read(), "the installed %s says %r" % (name, words))


DESKTOP_SHORTCUT = ("users", "Public", "Desktop", "Pairwick Game.lnk")     # the desktop of all users: an install for all


def no_trace_left(folders, probe_exe):
    """No folder that the installs made (the one above the install folder
    too, when an install made it), no shortcut, no registry key."""
    for folder in folders:
        check(not os.path.exists(folder), "the uninstaller leaves no %s" % folder)
    check(not os.path.exists(drive_c("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", "Pairwick Game")),
          "the uninstaller removes the Start-menu folder")
    check(not os.path.exists(drive_c(*DESKTOP_SHORTCUT)), "no desktop shortcut is left")
    check(registry(probe_exe, UNINSTALL_KEY) is None, "the uninstall entry is gone")
    check(registry(probe_exe, VENDOR_KEY) is None, "no registry key of the game's publisher is left")


def window_is_fixed(s, probe_exe):
    """Windows' own view of the window (no sizing frame, no maximise box, a
    system menu with neither), and the window manager's (no maximise or
    resize action offered)."""
    style = probe(probe_exe, "window", TITLE)
    check(style.get("thickframe") == "0" and style.get("maximizebox") == "0"
          and style.get("menu_size") == "0" and style.get("menu_maximize") == "0",
          "the window has the fixed frame, with no size or maximise: %r" % style)
    actions = allowed_actions(s)
    check("_NET_WM_ACTION_CLOSE" in actions and "MAXIMIZE" not in actions and "RESIZE" not in actions,
          "openbox offers no maximise or resize: %r" % actions.strip())


def rating_box_stays(s, games):
    """Each won game's rating box opens and stays open until its OK is
    pressed: it is still there a second later."""
    for game in range(1, games + 1):
        start_game(s)
        player = Player(s)
        player.win()
        box = wait_for_message_box(s)
        deadline = time.monotonic() + 1.0
        while time.monotonic() < deadline:
            shown = s.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE, check_rc=False).split()
            if str(box) not in shown:
                raise Failure("game %d of %d under openbox (%d tries): the rating box closed by itself"
                              % (game, games, player.tries))
            time.sleep(0.1)
        close_message_box(s, box)
    check(True, "the rating box stayed open in %d of %d won games under openbox" % (games, games))


SETUP_TITLE = "Pairwick Game Setup"
Control = namedtuple("Control", "kind rect enabled checked text")


def setup_controls(probe_exe):
    """The controls the installer's window shows, as Windows has them."""
    _, out = wine(probe_exe, "controls", SETUP_TITLE)
    controls = []
    for line in out.splitlines():
        if line.startswith("control="):
            kind, rect, enabled, checked, text = line[len("control="):].split("\t", 4)
            controls.append(Control(kind, tuple(int(n) for n in rect.split(",")), enabled == "1", checked == "1", text.strip()))
    return controls


def setup_page(probe_exe, heading, timeout=60):
    """The installer's controls once it shows the page with that heading."""
    deadline = time.monotonic() + timeout
    while True:
        controls = setup_controls(probe_exe)
        if any(c.kind == "Static" and c.text == heading for c in controls):
            check(True, "the installer shows its page %r" % heading)
            return controls
        if time.monotonic() > deadline:
            raise Failure("the installer did not show its page %r (it shows %r)" % (heading, [c.text for c in controls if c.text]))
        time.sleep(0.2)


def control(controls, kind, text=None):
    """The one control of a kind on the page (with that text, if given)."""
    found = [c for c in controls if c.kind == kind and (text is None or c.text == text)]
    if not found:
        raise Failure("the page has no %s %r (it has %r)" % (kind, text, [(c.kind, c.text) for c in controls]))
    return found[0]


def click_control(s, c):
    """A click in the middle of a control (Windows' screen is the X screen)."""
    left, top, right, bottom = c.rect
    s.click_on_screen((left + right) // 2, (top + bottom) // 2)


def until_control(probe_exe, kind, text, condition, what, timeout=10):
    """Until the control of that kind (and text, if given) meets condition."""
    deadline = time.monotonic() + timeout
    while True:
        found = [c for c in setup_controls(probe_exe) if c.kind == kind and (text is None or c.text == text)]
        if found and condition(found[0]):
            return check(True, what)
        if time.monotonic() > deadline:
            raise Failure("%s (the %s: %r)" % (what, kind, found[:1]))
        time.sleep(0.2)


def install_through_pages(start, probe_exe, installer, folder):
    """The installer as a player goes through it: Next, I Agree to the MIT
    licence, a folder typed over the one offered, the Start-menu folder as
    offered, Install, and on the last page the desktop shortcut ticked
    (offered unticked), Finish."""
    s = start(program=WINE, program_args=[installer], env=WINE_ENV)
    s.window = s.wait_for_window(title=SETUP_TITLE, timeout=60)
    click_control(s, control(setup_page(probe_exe, "Welcome to Pairwick Game Setup"), "Button", "&Next >"))
    page = setup_page(probe_exe, "License Agreement")
    licence = control(page, "RichEdit20W").text
    check(licence.startswith("MIT License") and "Pairwick Game developers" in licence,
          "the licence page shows the game's MIT licence: %r" % licence[:60])
    click_control(s, control(page, "Button", "I &Agree"))
    page = setup_page(probe_exe, "Choose Install Location")
    field = control(page, "Edit")
    check(field.text == r"C:\Program Files\Pairwick Game", "the folder offered is %r" % field.text)
    click_control(s, field)
    s.key("ctrl+a")
    s.run("xdotool", "type", "--delay", "30", folder)
    until_control(probe_exe, "Edit", None, lambda c: c.text == folder, "the folder typed in is %r" % folder)
    click_control(s, control(page, "Button", "&Next >"))
    page = setup_page(probe_exe, "Choose Start Menu Folder")
    check(control(page, "Edit").text == "Pairwick Game", "the Start-menu folder offered is Pairwick Game")
    click_control(s, control(page, "Button", "&Install"))
    page = setup_page(probe_exe, "Completing Pairwick Game Setup", timeout=120)
    box = control(page, "Button", "Create a desktop shortcut")
    check(not box.checked, "the last page offers \"Create a desktop shortcut\", not ticked")
    click_control(s, box)
    until_control(probe_exe, "Button", box.text, lambda c: c.checked, "a click ticks \"Create a desktop shortcut\"")
    click_control(s, control(page, "Button", "&Finish"))
    check(s.wait_for_exit(timeout=60) == 0, "Finish ends the installer with status 0")
    wine_settled()
    s.close()


def german_catalogue_text(english):
    """The German for an English text of the game, from translations/pairwick_de.ts."""
    import xml.etree.ElementTree as ElementTree
    for message in ElementTree.parse(os.path.join(SOURCE, "translations", "pairwick_de.ts")).iter("message"):
        if message.findtext("source") == english:
            return message.findtext("translation")
    return None


def german_catalogue_forms(english):
    """The German plural forms of a counted text ("%n tries"): one, then more."""
    import xml.etree.ElementTree as ElementTree
    for message in ElementTree.parse(os.path.join(SOURCE, "translations", "pairwick_de.ts")).iter("message"):
        if message.findtext("source") == english:
            return [form.text for form in message.iter("numerusform")]
    return None


# Wine makes the Windows user's locale and UI languages (which Qt reads, and
# not LANG) from the Unix locale of the process it starts, and names files
# in that locale's encoding. LC_ALL=de_DE.UTF-8 alone, with no such Unix
# locale installed, gives a German Windows, but one that cannot open a file
# whose name is not ASCII (the game's folder here); LANG alone then gives
# English; a locale written into the prefix's registry is overwritten from
# the Unix one as Wine starts. So the test makes the Unix locale itself, in
# its own folder (LOCPATH), from the machine's locale sources.
def german_environment(root):
    locales = os.path.join(root, "locales")
    os.makedirs(locales, exist_ok=True)
    made = subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(locales, "de_DE.UTF-8")],
                          capture_output=True, text=True)
    check(made.returncode in (0, 1) and os.path.isdir(os.path.join(locales, "de_DE.UTF-8")),
          "localedef makes the German Unix locale in the test's folder (%s)" % made.stderr.strip()[-200:])
    return {"LOCPATH": locales, "LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8"}


def shows_german(start, program, folder, probe_exe, notepad, german_env):
    """Under a German Windows the game shows its German catalogue's Start
    button, and Help opens the German help file; Qt's German catalogue is
    in the folder beside it."""
    check(os.path.exists(os.path.join(folder, "translations", "pairwick_de.qm"))
          and os.path.exists(os.path.join(folder, "translations", "qtbase_de.qm")),
          "the folder holds translations\\pairwick_de.qm and Qt's translations\\qtbase_de.qm")
    seen_by_windows = probe(probe_exe, "locale", env=german_env)
    check(seen_by_windows.get("ui_languages", "").split(",")[0] == "de-DE" and seen_by_windows.get("user_locale") == "de-DE",
          "Wine hands a program started so the German locale and UI language: %r" % seen_by_windows)
    german = german_catalogue_text("&Start New Game")
    check(german and german != "&Start New Game", "the German catalogue translates \"&Start New Game\": %r" % german)
    s = start_windows_game(start, program, env=german_env)
    want = "".join(c for c in german.replace("&", "") if c.isalnum()).lower()
    seen = ""
    for _ in range(20):
        # Inside the button's frame and the focus rectangle's dots, which
        # tesseract otherwise reads as nothing at all.
        seen = s.screenshot().read(s.origin[0] + 176 + 6, s.origin[1] + 360 + 6, 201 - 12, 33 - 12, one_line=True,
                                   language="deu")
        if "".join(c for c in seen if c.isalnum()).lower() == want:
            break
        time.sleep(0.2)
    check("".join(c for c in seen if c.isalnum()).lower() == want,
          "under a German locale the Start button reads %r (OCR: %r)" % (german.replace("&", ""), seen))
    help_opens_notepad(s, folder, notepad, "PairwickGameHelp_de.txt")
    end_game(s, exit_key="alt+b")     # "&Beenden"


def checksums_match(sums):
    """The sums file names every other file of the downloads' folder once,
    each with its SHA-256, as sha256sum writes them (and reads them back)."""
    folder = os.path.dirname(sums)
    with open(sums, "rb") as f:
        lines = f.read().decode("ascii").splitlines()
    listed = sorted(line.split("  ", 1)[1] for line in lines if "  " in line)
    others = sorted(name for name in os.listdir(folder) if name != os.path.basename(sums))
    check(listed == others and len(lines) == len(others),
          "%s lists each download once: %r (the downloads: %r)" % (os.path.basename(sums), listed, others))
    result = subprocess.run(["sha256sum", "--check", "--strict", os.path.basename(sums)], cwd=folder,
                            capture_output=True, text=True)
    check(result.returncode == 0, "each download's SHA-256 is the one in %s: %s"
          % (os.path.basename(sums), " ".join((result.stdout + result.stderr).split())))


def readme_says(ship, version):
    """The zip's folder says, in plain ASCII English with Windows' line
    ends, how it is played and removed, and that the installer is the other
    way."""
    path = os.path.join(ship, "README.txt")
    check(os.path.isfile(path), "the zip's folder has README.txt")
    data = file_bytes(path)
    check(all(byte < 128 for byte in data) and has_crlf_only(path), "README.txt is ASCII, with CRLF line ends")
    words = " ".join(data.decode("ascii").split())
    for phrase in ("anywhere", "run pairwick-game.exe", "writes nothing to the registry or anywhere else",
                   "To remove it, remove the folder", "installer, PairwickGame-%s-win64-setup.exe" % version):
        check(phrase in words, "README.txt says %r" % phrase)


def test(start):
    source, notepad, probe_exe, standin, installer, zip_file, sums = (os.path.abspath(a) for a in sys.argv[1:8])
    version = sys.argv[8]
    check(os.environ.get("WINEPREFIX"), "a Wine prefix is named in WINEPREFIX")
    check(os.path.basename(installer) == "PairwickGame-%s-win64-setup.exe" % version
          and os.path.basename(zip_file) == "PairwickGame-%s-win64.zip" % version
          and os.path.basename(sums) == "PairwickGame-%s-win64.sha256" % version,
          "the downloads are named with the version %s" % version)
    checksums_match(sums)
    root = tempfile.mkdtemp(prefix="pairwick-windows-")
    german = german_environment(root)

    # The program's folder as it is built, from a folder only UTF-8 spells.
    folder = os.path.join(root, FOLDER_NAME)
    shutil.copytree(source, folder)
    program = os.path.join(folder, "pairwick-game.exe")
    groups = icon_resources(program)
    check(groups == [ico_images(os.path.join(source, "PairwickGame.ico"))],
          "the program file's one icon resource holds PairwickGame.ico's images, byte for byte")
    s = plays(start, program, repr(FOLDER_NAME), probe_exe)
    help_opens_notepad(s, folder, notepad)
    exit_with_notepad_open(s, folder, notepad)
    hears_announcements(start, program, probe_exe, standin, german)

    # The zip, unpacked into "Spiel é": its one folder is the game.
    unpacked = os.path.join(root, "Spiel \u00e9")
    with zipfile.ZipFile(zip_file) as z:
        z.extractall(unpacked)
    check(os.listdir(unpacked) == ["Pairwick Game"], "the zip holds one folder, Pairwick Game")
    ship = os.path.join(unpacked, "Pairwick Game")
    carries_languages(ship, "the zip")
    readme_says(ship, version)
    end_game(plays(start, os.path.join(ship, "pairwick-game.exe"), "the zip unpacked into 'Spiel \u00e9'"))

    # On a Windows older than 10 (Wine's prefix says Windows 7 until told
    # otherwise) the installer refuses, and installs nothing.
    installed = drive_c("Program Files", "Pairwick Game")
    wine("winecfg", "/v", "win7")
    wine_settled()
    rc = install(probe_exe, installer)
    check(rc == 3 and not os.path.exists(installed) and registry(probe_exe, UNINSTALL_KEY) is None,
          "on Windows 7 the silent install refuses (status %d) and installs nothing" % rc)
    wine("winecfg", "/v", "win10")
    wine_settled()

    # A silent install into Program Files.
    rc = install(probe_exe, installer)
    check(rc == 0, "the silent install ends with status 0 (%d)" % rc)
    check_installed(installed, probe_exe, version, ship)
    s = start_windows_game(start, os.path.join(installed, "pairwick-game.exe"), window_manager=["openbox"])
    window_is_fixed(s, probe_exe)
    rating_box_stays(s, WON_GAMES_UNDER_OPENBOX)
    help_opens_notepad(s, installed, notepad)
    end_game(s)

    # A second silent install, into a folder of the player's choosing, in a
    # folder that is not there yet: the first is uninstalled, the game
    # plays from the new one.
    chosen = drive_c("Spiele \u00fc\u00df \u65e5\u672c", "Pairwick Game")
    check(not os.path.exists(os.path.dirname(chosen)), "%s is not there before the install" % os.path.dirname(chosen))
    rc = install(probe_exe, installer, windows_path(chosen))
    check(rc == 0, "the second silent install, with /D=, ends with status 0 (%d)" % rc)
    check(not os.path.exists(installed), "the second install removed the first from Program Files (left there: %r)"
          % (installed_files(installed) if os.path.exists(installed) else None))
    check_installed(chosen, probe_exe, version, ship)
    end_game(plays(start, os.path.join(chosen, "pairwick-game.exe"), "the folder chosen with /D="))

    shows_german(start, os.path.join(chosen, "pairwick-game.exe"), chosen, probe_exe, notepad, german)

    # The silent uninstall leaves no trace.
    rc, _ = wine(os.path.join(chosen, "Uninstall.exe"), "/S")
    wine_settled()
    check(rc == 0, "the silent uninstall ends with status 0 (%d)" % rc)
    no_trace_left([os.path.dirname(chosen), installed], probe_exe)

    # Through the installer's pages, with the desktop shortcut ticked: the
    # shortcut starts the installed game, and the uninstaller removes it.
    typed = drive_c("Games", "Pairwick Game")
    install_through_pages(start, probe_exe, installer, r"C:\Games\Pairwick Game")
    check_installed(typed, probe_exe, version, ship)
    desktop = drive_c(*DESKTOP_SHORTCUT)
    check(os.path.isfile(desktop), "the install made the desktop shortcut that was ticked")
    target = probe(probe_exe, "shortcut", windows_path(desktop)).get("target")
    program = windows_path(os.path.join(typed, "pairwick-game.exe"))
    check(target == program, "the desktop shortcut starts the installed program %r (it starts %r)" % (program, target))
    rc, _ = wine(os.path.join(typed, "Uninstall.exe"), "/S")
    wine_settled()
    check(rc == 0, "the uninstall ends with status 0 (%d)" % rc)
    no_trace_left([os.path.dirname(typed)], probe_exe)
    shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 9:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(test))
