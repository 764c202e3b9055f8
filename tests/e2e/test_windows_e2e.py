"""The Windows program under Wine on Xvfb, from a folder whose name only
UTF-8 spells: the window and the ordered board, a whole game won with the
mouse, the faces from the face files, Help starting notepad with the help
file's path as its one argument, and the window icon in the program file's
resources. Run by scripts/test-windows-e2e.sh, which makes the Wine prefix
(Arial there is Liberation Sans) and names it in WINEPREFIX.

Usage: test_windows_e2e.py GAME_FOLDER FAKE_NOTEPAD"""

import os
import shutil
import struct
import sys
import tempfile
import time

from player import BOX_BACK, box_origin, win_a_game
from xsession import check, main

WINE = "/usr/lib/wine/wine64"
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


def test(start):
    source, notepad = (os.path.abspath(a) for a in sys.argv[1:3])
    check(os.environ.get("WINEPREFIX"), "a Wine prefix is named in WINEPREFIX")
    root = tempfile.mkdtemp(prefix="pairwick-windows-")
    folder = os.path.join(root, FOLDER_NAME)
    shutil.copytree(source, folder)
    shutil.copy2(notepad, os.path.join(folder, "notepad.exe"))
    program = os.path.join(folder, "pairwick-game.exe")

    groups = icon_resources(program)
    check(groups == [ico_images(os.path.join(source, "PairwickGame.ico"))],
          "the program file's one icon resource holds PairwickGame.ico's images, byte for byte")

    # Wine itself is the program that runs; it takes the Windows program's
    # path from Linux as it is.
    s = start(program=WINE, program_args=[program], env={"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="})
    s.window = s.wait_for_window(timeout=60)
    s.origin = s.geometry()[:2]
    s.focus()

    def ordered(shot):
        boxes = [s.client_region(shot, *box_origin(k), 66, 66) for k in range(1, 21)]
        shown = all(any(p != BOX_BACK for p in b) for b in boxes)
        pairs = all(boxes[k] == boxes[k + 10] for k in range(10))
        return shown and pairs and len({tuple(b) for b in boxes[:10]}) == 10
    s.expect_screen(ordered, "the ordered board: ten different boxes, then the same ten again", timeout=30)

    player = win_a_game(s)
    check(LAUGH_TONGUE in s.client_region(player.last_shot, 8, 320, 32, 32),
          "the winning match shows the laughing face from Laugh.ico in %r" % FOLDER_NAME)

    record = os.path.join(folder, "opened.txt")
    s.key("alt+h")
    deadline = time.monotonic() + 20
    while not os.path.exists(record) and time.monotonic() < deadline:
        time.sleep(0.1)
    time.sleep(0.3)     # it may still be writing
    with open(record, "rb") as f:
        opened = f.read().decode("utf-8").splitlines() if os.path.exists(record) else []
    helpfile = s.run(WINE, "winepath", "-w", os.path.join(folder, "PairwickGameHelp.txt"), check_rc=False).strip()
    check(opened == ["1", helpfile], "Help starts notepad with %r as its one argument (got %r)" % (helpfile, opened))

    s.focus()
    s.key("alt+x")
    check(s.wait_for_exit(timeout=30) == 0, "Alt+X ends the program with status 0")
    shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(test))
