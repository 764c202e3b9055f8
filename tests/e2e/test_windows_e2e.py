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
- the zip, unpacked into a folder named "Spiel é", plays, and carries every
  language's files as the installer does, and a README.txt on playing from
  it, which the installer does not install;
- the installer file: its manifest (DPI aware, an administrator's rights
  asked of an administrator only) and its version resource; on Windows 7
  it refuses, installs nothing, and says so in the player's language;
- the installer, silent, into Program Files: the Start-menu shortcut (which
  starts the installed program) and the uninstall entry with all its
  values and their types, the version resources of the program and of
  the uninstaller, the licences, every language's catalogue, Qt's
  catalogue for it and its help file; the installed game under openbox
  offers no resize or maximise, and its rating box stays open in every one
  of 20 won games; Help starts notepad with the installed help file;
- a second silent install, with /D=, into a new folder with non-ASCII
  letters: it replaces the first, leaving nothing of it, and the game
  plays from there; under a German Windows locale the game shows German;
  the silent uninstall leaves no file, folder, shortcut or registry entry;
- an older version (made by the test script from the same script, with a
  file of its own) through the pages, as a player goes through them
  (Windows itself, asked by the probe, names the controls on each page and
  where they are): its own welcome text and picture, the MIT licence, for
  all users, a folder typed in, and on the last page "Start Pairwick Game"
  ticked and "Create a desktop shortcut" unticked, as offered the other
  way round; the pictures are the build's, pixel for pixel, at 96 dpi;
- this version over it: cancelled on its licence page, it leaves the old
  game whole; with the game running, the silent upgrade ends with status
  4 touching nothing, and through the pages the player is asked before
  anything is touched, closes the game, and Retry goes on: the upgrade is
  in the same folder, keeps the desktop shortcut (its box ticked as it
  was) and the player's own file, removes the old version's file, and the
  last page's start box starts the game;
- the same version again through its pages at 192 dpi repairs quietly: a
  removed file is back; its pictures are the 192 dpi ones;
- the uninstaller through its pages, captioned as an uninstaller: nothing
  is left but the player's file;
- an install for the current user alone (/CurrentUser, silent): its
  folder in %LOCALAPPDATA%\\Programs, its entry in HKCU and none in HKLM,
  its Start-menu shortcut the user's; upgraded through the German pages
  at 144 dpi while the game runs: every page in German, the installer's
  own texts German, its pictures the 144 dpi ones; still the current
  user's; and uninstalled without a trace.

Usage: test_windows_e2e.py GAME_FOLDER FAKE_NOTEPAD PROBE UIA_STANDIN INSTALLER ZIP SHA256 VERSION OLDER_INSTALLER
       OLDER_VERSION PICTURES"""

import hashlib
import os
import re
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


def pe_resources(path):
    """A PE file's resources, {type: {name: bytes}} (PE32+)."""
    with open(path, "rb") as f:
        data = f.read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    sections, optional = struct.unpack_from("<H", data, pe + 6)[0], struct.unpack_from("<H", data, pe + 20)[0]
    rva, size = struct.unpack_from("<II", data, pe + 24 + 112 + 2 * 8)     # the resource directory
    table = pe + 24 + optional
    for i in range(sections):
        _, vsize, vaddr, rawsize, rawptr = struct.unpack_from("<8sIIII", data, table + 40 * i)
        if vaddr <= rva < vaddr + max(vsize, rawsize):
            base = rawptr + rva - vaddr
            break
    else:
        return {}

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

    return {kind: {name: leaf(target) for name, target in entries(types & 0x7FFFFFFF)} for kind, types in entries(0)}


def icon_resources(path):
    """The program file's icon group resources, each as the list of the
    (width, height, colour count, bytes) of its icons, from the PE file."""
    resources = pe_resources(path)
    if 14 not in resources or 3 not in resources:
        return []
    icons = resources[3]
    groups = []
    for group in resources[14].values():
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


ENTRY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Pairwick Game"
# Whose install: all users' (an administrator's: Program Files, HKLM) or
# the current user's alone (anyone's: the user's own programs, HKCU).
ALL_USERS, CURRENT_USER = "AllUsers", "CurrentUser"
ROOT = {ALL_USERS: "HKLM", CURRENT_USER: "HKCU"}
VENDOR_KEY = r"HKLM\Software\Pairwick Game developers"
WON_GAMES_UNDER_OPENBOX = 20
EXIT_BUTTON = (333, 456)        # the middle of the game's Exit button, in its window
# No winemenubuilder: it would copy every shortcut the installers make, the
# desktop's among them, into the user's own menus, icons and desktop.
WINE_ENV = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d"}
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
QT_CATALOGUES = "/usr/share/qt6/translations"


def entry_key(mode):
    return ROOT[mode] + "\\" + ENTRY


def wine(*args, timeout=120, env=None, statuses=None):
    """A Windows program under Wine, with no display, to its end; its status
    and output. env: variables to set for it. statuses: the statuses it
    ends with, when it runs; another is Wine's own failure to run it."""
    result = subprocess.run([WINE, *args], capture_output=True, timeout=timeout,
                            env=dict(os.environ, **WINE_ENV, **(env or {})))
    if statuses is not None and result.returncode not in statuses:
        raise Failure("%s under Wine ended with status %d: %s" % (" ".join(args[:2]), result.returncode,
                                                                  result.stderr.decode("utf-8", "replace").strip()[-300:]))
    return result.returncode, result.stdout.decode("utf-8", "replace")


def wine_settled(limit=120):
    """Waits until every Windows program of the prefix has ended (the
    uninstaller goes on a moment after it returns, from a copy of itself)."""
    try:
        subprocess.run([WINESERVER, "-w"], timeout=limit)
    except subprocess.TimeoutExpired:
        raise Failure("a Windows program of the prefix still runs after %d s" % limit)


def install(probe_exe, installer, folder=None, switches="", settle=True):
    """The installer run silently, as an administrator types it, with its
    switches, and with /D= and the folder last and unquoted if a folder is
    given; its status once it (and, with settle, all it started) has ended.
    (Wine would quote an argument with a space in it, and NSIS takes a
    quoted /D= for no /D= at all.)"""
    line = '"%s" /S' % windows_path(installer) + (" " + switches if switches else "") + (" /D=" + folder if folder else "")
    rc, _ = wine(probe_exe, "run", line)
    if settle:
        wine_settled()
    return rc


def uninstall(folder):
    """The uninstaller in the folder, silently, as Add/Remove Programs'
    QuietUninstallString runs it; its status once it has ended."""
    rc, _ = wine(os.path.join(folder, "Uninstall.exe"), "/S")
    wine_settled()
    return rc


def drive_c(*parts):
    return os.path.join(os.environ["WINEPREFIX"], "drive_c", *parts)


def windows_path(path):
    """A file's Windows name, as Wine gives it: C:\\... in the prefix's
    drive_c, Z:\\... (Wine's drive of /) anywhere else."""
    path = os.path.abspath(path)
    drive = drive_c()
    if path == drive:
        return "C:\\"
    if path.startswith(drive + os.sep):
        return "C:\\" + os.path.relpath(path, drive).replace(os.sep, "\\")
    return "Z:" + path.replace(os.sep, "\\")


def user_profile(*parts):
    """The Windows user's own folder (C:\\users\\NAME): the one of the
    prefix's users that is not Public."""
    names = [n for n in os.listdir(drive_c("users")) if n != "Public"]
    if len(names) != 1:
        raise Failure("the Wine prefix has more users than one: %r" % names)
    return drive_c("users", names[0], *parts)


def places(mode):
    """Where an install for these users puts its things: its folder, its
    Start-menu shortcut, its desktop shortcut (when there is one)."""
    if mode == ALL_USERS:
        return {"folder": drive_c("Program Files", "Pairwick Game"),
                "start menu": drive_c("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", "Pairwick Game.lnk"),
                "desktop": drive_c("users", "Public", "Desktop", "Pairwick Game.lnk")}
    return {"folder": user_profile("AppData", "Local", "Programs", "Pairwick Game"),
            "start menu": user_profile("AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                                       "Pairwick Game.lnk"),
            "desktop": user_profile("Desktop", "Pairwick Game.lnk")}


def registry(probe_exe, key):
    """The values of a registry key, by name, or None if there is no such
    key: read by the probe, which hands names in any script over in UTF-8
    (reg.exe prints them in the console's code page). A DWORD reads as
    0x%08x, a string as it is."""
    rc, out = wine(probe_exe, "registry", key, statuses=(0, 1))
    if rc != 0:
        return None
    return dict(line.split("=", 1) for line in out.replace("\r", "").splitlines() if "=" in line)


def probe(probe_exe, *args, env=None):
    rc, out = wine(probe_exe, *args, env=env)
    return dict(line.split("=", 1) for line in out.replace("\r", "").splitlines() if "=" in line)


def has_crlf_only(path):
    with open(path, "rb") as f:
        data = f.read()
    return data.count(b"\n") > 10 and data.count(b"\r\n") == data.count(b"\n") == data.count(b"\r")


def set_dpi(dpi):
    """The screen's resolution Windows tells the programs started next
    (100 % is 96 dpi)."""
    wine("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")
    _, out = wine("reg", "query", r"HKCU\Control Panel\Desktop", "/v", "LogPixels")
    check("0x%x" % dpi in out.lower(), "Windows is told the screen has %d dpi" % dpi)


def start_windows_game(start, program, window_manager=None, env=None, size="800x700"):
    s = start(program=WINE, program_args=[program], env=dict(WINE_ENV, **(env or {})), window_manager=window_manager,
              size=size)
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


def homepage():
    """The project's page, as the metainfo names it."""
    with open(os.path.join(SOURCE, "packaging", "net.pairwick.PairwickGame.metainfo.xml"), encoding="utf-8") as f:
        return re.search(r'<url type="homepage">([^<]*)</url>', f.read()).group(1)


def check_installed(folder, probe_exe, version, ship, mode=ALL_USERS, more=(), program_version=None):
    """An install of that version for these users in the folder: the zip's
    files, the uninstaller (and more: files the player put there), the
    entry of Add/Remove Programs for these users alone, with every value
    and its type, the Start-menu shortcut, the version resources of the
    program and of the uninstaller, the help files, every language and the
    licences."""
    program = os.path.join(folder, "pairwick-game.exe")
    check(os.path.isfile(program), "the program is installed in %s" % folder)
    shipped = [f for f in installed_files(ship) if f != "README.txt"]
    check(installed_files(folder) == sorted(shipped + ["Uninstall.exe"] + list(more)),
          "the installed folder holds what the zip holds but its README.txt, and the uninstaller%s"
          % "".join(", and %s" % name for name in more))
    entry = registry(probe_exe, entry_key(mode)) or {}
    other = ALL_USERS if mode == CURRENT_USER else CURRENT_USER
    check(registry(probe_exe, entry_key(other)) is None, "an install for %s writes no entry in %s" % (mode, ROOT[other]))
    uninstaller = windows_path(os.path.join(folder, "Uninstall.exe"))
    page = homepage()
    for name, value in (("DisplayName", "Pairwick Game"), ("DisplayVersion", version), ("Publisher", "Pairwick Game developers"),
                        ("DisplayIcon", windows_path(program)), ("InstallLocation", windows_path(folder)),
                        ("UninstallString", '"%s"' % uninstaller), ("QuietUninstallString", '"%s" /S' % uninstaller),
                        ("URLInfoAbout", page), ("HelpLink", page)):
        check(entry.get(name) == value, "the Add/Remove entry in %s has %s %r (it has %r)" % (ROOT[mode], name, value, entry.get(name)))
    for name in ("NoModify", "NoRepair"):
        check(entry.get(name) == "0x00000001", "the entry's %s is the DWORD 1 (it is %r)" % (name, entry.get(name)))
    size = int(entry["EstimatedSize"], 16) if re.fullmatch(r"0x[0-9a-f]{8}", entry.get("EstimatedSize", "")) else 0
    on_disk = sum(os.path.getsize(os.path.join(folder, f)) for f in installed_files(folder)) // 1024
    check(abs(size - on_disk) <= on_disk // 10,
          "the entry's EstimatedSize is a DWORD of %d KB (%d KB on disk: %r)" % (size, on_disk, entry.get("EstimatedSize")))
    check(re.fullmatch(r"20\d\d[01]\d[0-3]\d", entry.get("InstallDate", "")),
          "the entry's InstallDate is a date, YYYYMMDD: %r" % entry.get("InstallDate"))
    shortcut = places(mode)["start menu"]
    check(os.path.isfile(shortcut), "the Start menu of %s has the Pairwick Game shortcut, in its Programs" % mode)
    target = probe(probe_exe, "shortcut", windows_path(shortcut)).get("target")
    check(target == windows_path(program), "the Start-menu shortcut starts the installed program %r (it starts %r)"
          % (windows_path(program), target))
    program_version = program_version or version
    resource = probe(probe_exe, "version", windows_path(program))
    check(resource.get("ProductVersion") == program_version and resource.get("FileVersion") == program_version
          and resource.get("FixedFileVersion", "").startswith(program_version + ".")
          and resource.get("ProductName") == "Pairwick Game" and "Pairwick Game developers" in resource.get("LegalCopyright", ""),
          "Windows reads the installed program's version resource: version %s, %r" % (program_version, resource))
    resource = probe(probe_exe, "version", uninstaller)
    check(resource.get("FileDescription") == "Pairwick Game %s Uninstaller" % version
          and resource.get("OriginalFilename") == "Uninstall.exe" and resource.get("ProductVersion") == version,
          "Windows reads the uninstaller's version resource as an uninstaller's: %r" % resource)
    check(has_crlf_only(os.path.join(folder, "PairwickGameHelp.txt")), "the installed help file has CRLF line ends")
    carries_languages(folder, "the installed folder")
    for name, words in (("LICENSE.txt", "MIT License"), (os.path.join("licences", "Qt.txt"), "apt-get source qt6-base="),
                        (os.path.join("licences", "Qt.txt"), "GNU LESSER GENERAL PUBLIC LICENSE"),
                        (os.path.join("licences", "mingw-w64-runtime.txt"), "GCC Runtime Library Exception")):
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
            check(words in f.read(), "the installed %s says %r" % (name, words))


def no_trace_left(folders, probe_exe):
    """No folder that the installs made (the one above the install folder
    too, when an install made it), no shortcut, no registry key, for all
    users or the current one."""
    for folder in folders:
        check(not os.path.exists(folder), "the uninstaller leaves no %s" % folder)
    for mode in (ALL_USERS, CURRENT_USER):
        for what in ("start menu", "desktop"):
            check(not os.path.exists(places(mode)[what]), "no %s shortcut of %s is left" % (what, mode))
        check(registry(probe_exe, entry_key(mode)) is None, "the uninstall entry in %s is gone" % ROOT[mode])
    check(not os.path.exists(drive_c("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", "Pairwick Game")),
          "there is no Start-menu folder of the game")
    check(registry(probe_exe, VENDOR_KEY) is None, "no registry key of the game's publisher is left")


def snapshot(folder, probe_exe, mode):
    """An install as it is, to compare: each file's bytes (hashed) and
    time, the entry's values, the shortcuts' bytes."""
    files = {name: (hashlib.sha256(file_bytes(os.path.join(folder, name))).hexdigest(),
                    os.stat(os.path.join(folder, name)).st_mtime_ns) for name in installed_files(folder)}
    shortcuts = {what: file_bytes(path) if os.path.exists(path) else None
                 for what, path in places(mode).items() if what != "folder"}
    return {"files": files, "entry": registry(probe_exe, entry_key(mode)), "shortcuts": shortcuts}


def unchanged(before, after, what):
    changed = sorted(set(before["files"]) ^ set(after["files"])
                     | {f for f in before["files"] if f in after["files"] and before["files"][f] != after["files"][f]})
    check(before == after, "%s: the install is as it was (files changed: %r; entry %s; shortcuts %s)"
          % (what, changed[:5], "the same" if before["entry"] == after["entry"] else "changed: %r" % after["entry"],
             "the same" if before["shortcuts"] == after["shortcuts"] else "changed"))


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


Control = namedtuple("Control", "kind rect enabled checked id text")
Window = namedtuple("Window", "kind rect title controls")
NSIS_LANGUAGES = "/usr/share/nsis/Contrib/Language files"
# A message box's buttons, by the numbers Windows gives them in any language.
IDOK, IDCANCEL, IDRETRY, IDYES = 1, 2, 4, 6


def said(text):
    """A text as the probe hands it over: its line ends as spaces (and
    whitespace run together, to compare)."""
    return " ".join(text.split())


def installer_texts(language, version, old_version="", folder=""):
    """What the installer says in a language (by NSIS's name for it),
    as it shows it: NSIS's own words (its .nlf and Modern UI's .nsh) and
    the game's own (installer-texts.nsh), with the version, the installed
    version and the install folder put in."""
    texts = {}
    with open(os.path.join(NSIS_LANGUAGES, language + ".nlf"), encoding="utf-8-sig") as f:
        lines = f.read().splitlines()
    for name, value in zip(lines, lines[1:]):
        if name.startswith("# ^"):
            texts[name[2:]] = value
    with open(os.path.join(NSIS_LANGUAGES, language + ".nsh"), encoding="utf-8-sig") as f:
        for match in re.finditer(r'^\s*\$\{LangFileString\}\s+(\w+)\s+"(.*)"\s*$', f.read(), re.M):
            texts.setdefault(match.group(1), match.group(2))
    with open(os.path.join(SOURCE, "packaging", "windows", "installer-texts.nsh"), encoding="utf-8") as f:
        for match in re.finditer(r'^LangString (PAIRWICK_\w+) \$\{LANG_(\w+)\} "(.*)"$', f.read(), re.M):
            if match.group(2) == language.upper():
                texts[match.group(1)] = match.group(3)
    check(all("PAIRWICK_" + name in texts for name in ("START", "DESKTOP", "GAME_RUNNING", "OLD_WINDOWS", "NEW")),
          "the installer has its own texts in %s" % language)

    def shown(value):
        for raw, text in (("$\\r", "\r"), ("$\\n", "\n"), ('$\\"', '"'), ("$(^NameDA)", "Pairwick Game"), ("$(^Name)", "Pairwick Game"),
                          ("${PAIRWICK_VERSION}", version), ("$PairwickOldVersion", old_version), ("$INSTDIR", folder),
                          ("$(^ClickNext)", texts.get("^ClickNext", ""))):
            value = value.replace(raw, text)
        return said(value)
    return {name: shown(value) for name, value in texts.items()}


def installer_windows(probe_exe, title):
    """The visible top-level windows whose title begins with title (an
    installer's wizard, a message box it shows), each with its controls,
    as Windows has them."""
    _, out = wine(probe_exe, "controls", title)
    windows = []

    def rect(text):
        return tuple(int(n) for n in text.split(","))
    for line in out.replace("\r", "").splitlines():
        if line.startswith("window="):
            kind, where, name = line[len("window="):].split("\t", 2)
            windows.append(Window(kind, rect(where), name, []))
        elif line.startswith("control=") and windows:
            kind, where, enabled, checked, ident, text = line[len("control="):].split("\t", 5)
            windows[-1].controls.append(Control(kind, rect(where), enabled == "1", checked == "1", int(ident), said(text)))
    return windows


def wait_for_window(probe_exe, title, has, what, timeout=60):
    """The window of that title whose controls have what has() looks for,
    once Windows shows it."""
    last = [[]]

    def found():
        last[0] = installer_windows(probe_exe, title)
        return next((w for w in last[0] if has(w)), None)
    window = wait_for(found, what, timeout, seen=lambda: [[c.text for c in w.controls if c.text] for w in last[0]], interval=0.2)
    check(True, what)
    return window


def installer_page(probe_exe, title, heading, timeout=60):
    """The installer's window once it shows the page with that heading."""
    return wait_for_window(probe_exe, title, lambda w: any(c.kind == "Static" and c.text == heading for c in w.controls),
                           "the installer shows its page %r" % heading, timeout)


def message_box(probe_exe, text, timeout=60):
    """A message box (of any title) once it says text."""
    return wait_for_window(probe_exe, "", lambda w: any(c.kind == "Static" and c.text == text for c in w.controls),
                           "a message box says %r" % text, timeout)


def control(window, kind, text=None, ident=None):
    """The one control of a kind in the window (with that text or id, if given)."""
    found = [c for c in window.controls if c.kind == kind and (text is None or c.text == text) and (ident is None or c.id == ident)]
    if not found:
        raise Failure("the window has no %s %r (it has %r)" % (kind, text or ident, [(c.kind, c.text) for c in window.controls]))
    return found[0]


def click_control(s, c):
    """A click in the middle of a control (Windows' screen is the X screen)."""
    left, top, right, bottom = c.rect
    s.click_on_screen((left + right) // 2, (top + bottom) // 2)


def until_control(probe_exe, title, kind, text, condition, what, timeout=10):
    """Until the control of that kind (and text, if given) meets condition."""
    last = [None]

    def met():
        found = [c for w in installer_windows(probe_exe, title) for c in w.controls
                 if c.kind == kind and (text is None or c.text == text)]
        last[0] = found[:1]
        return found and condition(found[0])
    wait_for(met, what, timeout, seen=lambda: "the %s: %r" % (kind, last[0]), interval=0.2)
    check(True, what)


def tick(s, probe_exe, title, window, text, ticked):
    """The box with that text ticked or not, by a click if it is not yet so."""
    box = control(window, "Button", text)
    if box.checked != ticked:
        click_control(s, box)
        until_control(probe_exe, title, "Button", text, lambda c: c.checked == ticked,
                      "a click %s %r" % ("ticks" if ticked else "unticks", text))


def bmp_pixels(path):
    """A 24-bit Windows bitmap: its width, height and rows of RGB triples, from the top."""
    data = file_bytes(path)
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    check(bits == 24, "%s is a 24-bit bitmap" % os.path.basename(path))
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height):
        row = data[offset + (height - 1 - y) * stride:][:3 * width]
        rows.append(list(zip(row[2::3], row[1::3], row[0::3])))
    return width, height, rows


def shows_picture(s, window, picture, what):
    """The page shows the picture as it is, pixel for pixel: the picture's
    control has its size, at the page's top left, and the page shows its
    own pixels (of as many rows as the page is high: Wine's dialog font
    makes the page shorter than Windows' does)."""
    width, height, rows = bmp_pixels(picture)
    dialog = control(window, "#32770")
    left, top = dialog.rect[:2]
    image = [c for c in window.controls if c.kind == "Static" and not c.text and c.rect == (left, top, left + width, top + height)]
    check(image, "%s: a picture of %d x %d at the page's top left (the page's controls there: %r)"
          % (what, width, height, [c.rect for c in window.controls if c.rect[:2] == (left, top)]))
    shown = min(height, dialog.rect[3] - top)
    check(shown > height * 0.85, "%s: the page shows %d of the picture's %d rows" % (what, shown, height))
    s.expect_screen(lambda shot: all(shot.row(left, top + y, width) == rows[y] for y in range(shown)),
                    "%s shows %s pixel for pixel" % (what, os.path.basename(picture)))


def mapped(s):
    """Until the session's display shows a window of the game's name (the
    installer's, or its message box), before the probe asks Windows of it:
    Wine runs all its programs with the display of the one that started
    it, and the probe, started first, would start it with none."""
    wait_for(lambda: s.run("xdotool", "search", "--onlyvisible", "--name", "Pairwick Game", check_rc=False).split(),
             "a window of the installer to map", 60)


def run_on(s, program, *args, env=None):
    """A Windows program on a session's display beside the one the session
    started (an installer beside the running game): its process, ended at
    the test's end if it still runs."""
    process = subprocess.Popen([WINE, program, *args], env=dict(s.env, **WINE_ENV, **(env or {})))
    STARTED.append(process)
    return process


STARTED = []


def ended(process, timeout=60):
    try:
        return process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure("waiting for the installer to end: it still runs after %d s" % timeout)


def game_windows(s):
    return [int(w) for w in s.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE, check_rc=False).split()]


def finish_starts_game(s, before):
    """The game's window that the last page's start box opened (besides the
    windows there before), ended again with Alt+X."""
    window = wait_for(lambda: next((w for w in game_windows(s) if w not in before), None),
                      "the game's window, started by the last page's box", 60)
    check(True, "the last page's \"Start Pairwick Game\" starts the game")
    s.focus(window)
    s.key("alt+x")
    wait_for(lambda: window not in game_windows(s), "the game started by the installer to end with Alt+X", 30)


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


def check_installer_file(installer, probe_exe, version):
    """The installer file as Windows reads it: a manifest that makes it DPI
    aware (Windows draws it at the screen's own resolution) and asks an
    administrator's rights of an administrator alone (any other user runs
    it as they are), and its version resource."""
    manifest = b"".join(pe_resources(installer).get(24, {}).values()).decode("utf-8", "replace")
    check(re.search(r"<dpiAware[^>]*>\s*true\s*</dpiAware>", manifest), "the installer's manifest makes it DPI aware")
    check('level="highestAvailable"' in manifest,
          "the installer's manifest asks for an administrator's rights only of an administrator (highestAvailable)")
    resource = probe(probe_exe, "version", windows_path(installer))
    check(resource.get("FileDescription") == "Pairwick Game %s Setup" % version and resource.get("ProductVersion") == version,
          "Windows reads the installer's version resource: %r" % resource)


def refuses_old_windows_in_german(start, probe_exe, installer, version, german_env):
    """On Windows 7, under a German Windows, the installer says why it
    installs nothing, in German, and ends with status 3."""
    texts = installer_texts("German", version)
    s = start(program=WINE, program_args=[installer], env=dict(WINE_ENV, **german_env))
    mapped(s)
    box = message_box(probe_exe, texts["PAIRWICK_OLD_WINDOWS"])
    click_control(s, control(box, "Button", ident=IDOK))
    check(s.wait_for_exit(timeout=60) == 3, "after its message the installer ends with status 3")
    s.close()


def install_older_through_pages(start, probe_exe, older, older_version, typed, pictures):
    """The older version as a player installs it through its pages: the
    welcome page in the game's own words and picture (96 dpi), Next, I
    Agree to the MIT licence, for all users (offered to an administrator),
    a folder typed over the one offered, Install, and on the last page,
    whose picture is the game's too, "Start Pairwick Game" unticked and
    "Create a desktop shortcut" ticked, each offered the other way, Finish."""
    texts = installer_texts("English", older_version)
    title = texts["^SetupCaption"]
    s = start(program=WINE, program_args=[older], env=WINE_ENV)
    mapped(s)
    w = installer_page(probe_exe, title, texts["MUI_TEXT_WELCOME_INFO_TITLE"])
    welcome = said(texts["PAIRWICK_NEW"] + " " + texts["^ClickNext"])
    check(any(c.text == welcome for c in w.controls), "the welcome page says %r, and no more (it says %r)"
          % (welcome, [c.text for c in w.controls if c.kind == "Static" and len(c.text) > 40]))
    shows_picture(s, w, os.path.join(pictures, "welcome-96.bmp"), "the welcome page at 96 dpi")
    click_control(s, control(w, "Button", texts["^NextBtn"]))
    w = installer_page(probe_exe, title, texts["MUI_TEXT_LICENSE_TITLE"])
    licence = control(w, "RichEdit20W").text
    check(licence.startswith("MIT License") and "Pairwick Game developers" in licence,
          "the licence page shows the game's MIT licence: %r" % licence[:60])
    click_control(s, control(w, "Button", texts["^AgreeBtn"]))
    w = installer_page(probe_exe, title, texts["MULTIUSER_TEXT_INSTALLMODE_TITLE"])
    everyone = control(w, "Button", texts["MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS"])
    me = control(w, "Button", texts["MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER"])
    check(everyone.checked and not me.checked, "an administrator is offered the install for all users, and the one for "
          "the current user alone: %r" % [(c.text, c.checked) for c in (everyone, me)])
    click_control(s, control(w, "Button", texts["^NextBtn"]))
    w = installer_page(probe_exe, title, texts["MUI_TEXT_DIRECTORY_TITLE"])
    field = control(w, "Edit")
    check(field.text == r"C:\Program Files\Pairwick Game", "the folder offered for all users is %r" % field.text)
    click_control(s, field)
    s.key("ctrl+a")
    s.run("xdotool", "type", "--delay", "30", typed)
    until_control(probe_exe, title, "Edit", None, lambda c: c.text == typed, "the folder typed in is %r" % typed)
    click_control(s, control(w, "Button", texts["^InstallBtn"]))
    w = installer_page(probe_exe, title, texts["MUI_TEXT_FINISH_INFO_TITLE"], timeout=120)
    shows_picture(s, w, os.path.join(pictures, "finish-96.bmp"), "the last page at 96 dpi")
    offered = [(c.text, c.checked) for c in (control(w, "Button", texts["PAIRWICK_START"]), control(w, "Button", texts["PAIRWICK_DESKTOP"]))]
    check(offered == [(texts["PAIRWICK_START"], True), (texts["PAIRWICK_DESKTOP"], False)],
          "a new install's last page offers \"Start Pairwick Game\" ticked and \"Create a desktop shortcut\" not: %r" % offered)
    tick(s, probe_exe, title, w, texts["PAIRWICK_START"], False)
    tick(s, probe_exe, title, w, texts["PAIRWICK_DESKTOP"], True)
    click_control(s, control(w, "Button", texts["MUI_BUTTONTEXT_FINISH"]))
    check(s.wait_for_exit(timeout=60) == 0, "Finish ends the installer with status 0")
    wine_settled()
    s.close()


def cancelled_upgrade(start, probe_exe, installer, version, old_version, folder):
    """The installer over the older version, cancelled on its licence page:
    its welcome page tells what it would do, and the old game is left as
    it was."""
    before = snapshot(folder, probe_exe, ALL_USERS)
    texts = installer_texts("English", version, old_version, windows_path(folder))
    title = texts["^SetupCaption"]
    s = start(program=WINE, program_args=[installer], env=WINE_ENV)
    mapped(s)
    w = installer_page(probe_exe, title, texts["MUI_TEXT_WELCOME_INFO_TITLE"])
    update = said(texts["PAIRWICK_UPDATE"] + " " + texts["^ClickNext"])
    check(any(c.text == update for c in w.controls), "over the older version the welcome page says %r" % update)
    click_control(s, control(w, "Button", texts["^NextBtn"]))
    w = installer_page(probe_exe, title, texts["MUI_TEXT_LICENSE_TITLE"])
    click_control(s, control(w, "Button", texts["^CancelBtn"]))
    box = message_box(probe_exe, texts["MUI_TEXT_ABORTWARNING"])
    click_control(s, control(box, "Button", ident=IDYES))
    s.wait_for_exit(timeout=60)
    wine_settled()
    s.close()
    unchanged(before, snapshot(folder, probe_exe, ALL_USERS), "after the upgrade was cancelled")


def upgrade_while_game_runs(start, probe_exe, installer, version, old_version, folder, mode, language, env=None,
                            pictures=None, dpi=96):
    """The installer over the older version while its game runs, as a player
    goes through it (in the language, under env, at the screen's dpi, and
    with its pages' pictures checked if pictures is given): the silent
    upgrade ends with status 4 and changes nothing; through the pages,
    once installing begins, the player is asked to close the game before
    anything is touched, Retry goes on once it is closed, and the last page
    ticks "Create a desktop shortcut" as the old version had it. In English
    the last page's start box, left ticked, starts the game; in German it
    is unticked."""
    program = os.path.join(folder, "pairwick-game.exe")
    s = start_windows_game(start, program, size="1920x1080")
    before = snapshot(folder, probe_exe, mode)
    rc = install(probe_exe, installer, settle=False)
    check(rc == 4, "with the game running, the silent upgrade ends with status 4 (%d)" % rc)
    unchanged(before, snapshot(folder, probe_exe, mode), "after the silent upgrade met the running game")
    if dpi != 96:
        set_dpi(dpi)
    try:
        texts = installer_texts(language, version, old_version, windows_path(folder))
        title = texts["^SetupCaption"]
        process = run_on(s, installer, env=env)
        w = installer_page(probe_exe, title, texts["MUI_TEXT_WELCOME_INFO_TITLE"])
        update = said(texts["PAIRWICK_UPDATE"] + " " + texts["^ClickNext"])
        check(any(c.text == update for c in w.controls), "over the older version the welcome page says %r" % update)
        if pictures:
            shows_picture(s, w, os.path.join(pictures, "welcome-%d.bmp" % dpi), "the welcome page at %d dpi" % dpi)
        click_control(s, control(w, "Button", texts["^NextBtn"]))
        w = installer_page(probe_exe, title, texts["MUI_TEXT_LICENSE_TITLE"])
        click_control(s, control(w, "Button", texts["^AgreeBtn"]))
        box = message_box(probe_exe, texts["PAIRWICK_GAME_RUNNING"])
        retry, _ = control(box, "Button", ident=IDRETRY), control(box, "Button", ident=IDCANCEL)
        unchanged(before, snapshot(folder, probe_exe, mode), "the installer asks before it touches anything")
        # The game's window brought to the top (the installer's window,
        # centred on the screen, may cover its Exit button), and clicked.
        s.run("xdotool", "windowraise", str(s.window))
        s.click(*EXIT_BUTTON)
        check(s.wait_for_exit(timeout=30) == 0, "the player closes the game with its Exit button")
        click_control(s, retry)
        w = installer_page(probe_exe, title, texts["MUI_TEXT_FINISH_INFO_TITLE"], timeout=120)
        if pictures:
            shows_picture(s, w, os.path.join(pictures, "finish-%d.bmp" % dpi), "the last page at %d dpi" % dpi)
        had_desktop = before["shortcuts"]["desktop"] is not None
        offered = [(c.text, c.checked) for c in (control(w, "Button", texts["PAIRWICK_START"]),
                                                 control(w, "Button", texts["PAIRWICK_DESKTOP"]))]
        check(offered == [(texts["PAIRWICK_START"], True), (texts["PAIRWICK_DESKTOP"], had_desktop)],
              "Retry goes on; the last page offers the game's start ticked and the desktop shortcut %s, as it was: %r"
              % ("ticked" if had_desktop else "unticked", offered))
        start_it = language == "English"
        if not start_it:
            tick(s, probe_exe, title, w, texts["PAIRWICK_START"], False)
        windows = game_windows(s)
        click_control(s, control(w, "Button", texts["MUI_BUTTONTEXT_FINISH"]))
        check(ended(process) == 0, "Finish ends the installer with status 0")
        if start_it:
            finish_starts_game(s, windows)
    finally:
        if dpi != 96:
            set_dpi(96)
    wine_settled()
    s.close()


def repair_through_pages(start, probe_exe, installer, version, folder, pictures, dpi):
    """The same version again, through its pages at the dpi: the welcome
    page says it repairs, nothing is asked, the installed files are
    written anew (a file removed is back), both pages' pictures are the
    ones drawn for the dpi."""
    os.remove(os.path.join(folder, "PairwickGameHelp.txt"))
    set_dpi(dpi)
    try:
        texts = installer_texts("English", version, version, windows_path(folder))
        title = texts["^SetupCaption"]
        s = start(program=WINE, program_args=[installer], env=WINE_ENV, size="1280x1024")
        mapped(s)
        w = installer_page(probe_exe, title, texts["MUI_TEXT_WELCOME_INFO_TITLE"])
        repair = said(texts["PAIRWICK_REPAIR"] + " " + texts["^ClickNext"])
        check(any(c.text == repair for c in w.controls), "over the same version the welcome page says %r" % repair)
        shows_picture(s, w, os.path.join(pictures, "welcome-%d.bmp" % dpi), "the welcome page at %d dpi" % dpi)
        click_control(s, control(w, "Button", texts["^NextBtn"]))
        w = installer_page(probe_exe, title, texts["MUI_TEXT_LICENSE_TITLE"])
        click_control(s, control(w, "Button", texts["^AgreeBtn"]))
        w = installer_page(probe_exe, title, texts["MUI_TEXT_FINISH_INFO_TITLE"], timeout=120)
        shows_picture(s, w, os.path.join(pictures, "finish-%d.bmp" % dpi), "the last page at %d dpi" % dpi)
        tick(s, probe_exe, title, w, texts["PAIRWICK_START"], False)
        click_control(s, control(w, "Button", texts["MUI_BUTTONTEXT_FINISH"]))
        check(s.wait_for_exit(timeout=60) == 0, "Finish ends the repair with status 0")
        wine_settled()
        s.close()
    finally:
        set_dpi(96)
    check(has_crlf_only(os.path.join(folder, "PairwickGameHelp.txt")), "the repair wrote the removed help file again")


def uninstall_through_pages(start, probe_exe, folder, version):
    """The uninstaller as a player runs it: its window's caption names it
    as the uninstaller; its page, Uninstall, Close."""
    texts = installer_texts("English", version)
    title = texts["^UninstallCaption"]
    s = start(program=WINE, program_args=[os.path.join(folder, "Uninstall.exe")], env=WINE_ENV)
    mapped(s)
    w = installer_page(probe_exe, title, texts["MUI_UNTEXT_CONFIRM_TITLE"])
    check(w.title.startswith("Pairwick Game Uninstall"), "the uninstaller's window is captioned %r" % w.title)
    click_control(s, control(w, "Button", texts["^UninstallBtn"]))
    until_control(probe_exe, title, "Button", texts["^CloseBtn"], lambda c: c.enabled, "the uninstaller is done", timeout=60)
    w = installer_windows(probe_exe, title)[0]
    click_control(s, control(w, "Button", texts["^CloseBtn"]))
    wine_settled()
    s.close()


def installs_for_the_user_alone(start, probe_exe, installer, older, version, old_version, ship, pictures, german_env):
    """An install for the current user alone, the older version silently
    with /CurrentUser: in the user's own Programs folder, its entry in HKCU
    (and none in HKLM), its Start-menu shortcut the user's; upgraded
    through the German pages at 144 dpi while the game runs, without a
    switch: still the current user's, in the same folder; uninstalled
    without a trace."""
    mine = places(CURRENT_USER)
    programs_there = os.path.exists(os.path.dirname(mine["folder"]))
    rc = install(probe_exe, older, switches="/CurrentUser")
    check(rc == 0, "the silent install for the current user ends with status 0 (%d)" % rc)
    check_installed(mine["folder"], probe_exe, old_version, ship, CURRENT_USER, more=["Older.txt"], program_version=version)
    check(not os.path.exists(places(ALL_USERS)["folder"]), "the install for the current user puts nothing in Program Files")
    upgrade_while_game_runs(start, probe_exe, installer, version, old_version, mine["folder"], CURRENT_USER, "German",
                            german_env, pictures, dpi=144)
    check_installed(mine["folder"], probe_exe, version, ship, CURRENT_USER)
    rc = uninstall(mine["folder"])
    check(rc == 0, "the silent uninstall for the current user ends with status 0 (%d)" % rc)
    no_trace_left([mine["folder"]] + ([] if programs_there else [os.path.dirname(mine["folder"])]), probe_exe)


def test(start):
    source, notepad, probe_exe, standin, installer, zip_file, sums = (os.path.abspath(a) for a in sys.argv[1:8])
    version = sys.argv[8]
    older, older_version, pictures = os.path.abspath(sys.argv[9]), sys.argv[10], os.path.abspath(sys.argv[11])
    check(os.environ.get("WINEPREFIX"), "a Wine prefix is named in WINEPREFIX")
    check(os.path.basename(installer) == "PairwickGame-%s-win64-setup.exe" % version
          and os.path.basename(zip_file) == "PairwickGame-%s-win64.zip" % version
          and os.path.basename(sums) == "PairwickGame-%s-win64.sha256" % version,
          "the downloads are named with the version %s" % version)
    check(older_version != version, "the older installer's version %s is not this one's" % older_version)
    checksums_match(sums)
    root = tempfile.mkdtemp(prefix="pairwick-windows-")
    german_env = german_environment(root)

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
    hears_announcements(start, program, probe_exe, standin, german_env)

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
    # otherwise) the installer refuses, and installs nothing; under a German
    # Windows it says so in German.
    check_installer_file(installer, probe_exe, version)
    installed = places(ALL_USERS)["folder"]
    wine("winecfg", "/v", "win7")
    wine_settled()
    rc = install(probe_exe, installer)
    check(rc == 3 and not os.path.exists(installed) and registry(probe_exe, entry_key(ALL_USERS)) is None,
          "on Windows 7 the silent install refuses (status %d) and installs nothing" % rc)
    refuses_old_windows_in_german(start, probe_exe, installer, version, german_env)
    check(not os.path.exists(installed), "the refusing installer installed nothing")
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

    shows_german(start, os.path.join(chosen, "pairwick-game.exe"), chosen, probe_exe, notepad, german_env)

    # The silent uninstall leaves no trace.
    rc = uninstall(chosen)
    check(rc == 0, "the silent uninstall ends with status 0 (%d)" % rc)
    no_trace_left([os.path.dirname(chosen), installed], probe_exe)

    try:
        # The older version through its pages, into a folder typed in, with
        # the desktop shortcut; a file of the player's beside it.
        typed = drive_c("Games", "Pairwick Game")
        install_older_through_pages(start, probe_exe, older, older_version, r"C:\Games\Pairwick Game", pictures)
        check_installed(typed, probe_exe, older_version, ship, more=["Older.txt"], program_version=version)
        desktop = places(ALL_USERS)["desktop"]
        check(os.path.isfile(desktop), "the install made the desktop shortcut that was ticked")
        with open(os.path.join(typed, "notes.txt"), "w") as f:
            f.write("the player's own\n")

        # This version over it: cancelled, then while the game runs, then
        # the same version again.
        cancelled_upgrade(start, probe_exe, installer, version, older_version, typed)
        upgrade_while_game_runs(start, probe_exe, installer, version, older_version, typed, ALL_USERS, "English")
        check_installed(typed, probe_exe, version, ship, more=["notes.txt"])
        target = probe(probe_exe, "shortcut", windows_path(desktop)).get("target")
        program = windows_path(os.path.join(typed, "pairwick-game.exe"))
        check(target == program, "after the upgrade the desktop shortcut is there, and starts %r (it starts %r)" % (program, target))
        repair_through_pages(start, probe_exe, installer, version, typed, pictures, 192)
        check_installed(typed, probe_exe, version, ship, more=["notes.txt"])
        check(os.path.isfile(desktop), "the repair keeps the desktop shortcut")

        # The uninstaller through its pages leaves the player's file alone.
        uninstall_through_pages(start, probe_exe, typed, version)
        check(installed_files(typed) == ["notes.txt"], "the uninstaller leaves the player's own file, and only that: %r"
              % installed_files(typed))
        os.remove(os.path.join(typed, "notes.txt"))
        os.rmdir(typed)
        os.rmdir(os.path.dirname(typed))
        no_trace_left([os.path.dirname(typed)], probe_exe)

        installs_for_the_user_alone(start, probe_exe, installer, older, version, older_version, ship, pictures, german_env)
    finally:
        for process in STARTED:
            if process.poll() is None:
                process.kill()
                process.wait()
    shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 12:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(test))
