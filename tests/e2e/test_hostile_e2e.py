"""The real program in a hostile setting: its folder copied to a path with
blanks, quotes, a semicolon, a leading dash and non-ASCII letters; face
files missing, empty, truncated, directories, huge non-images, named
pipes, links to a device, unreadable, links in a loop, or listing one
image 65,535 times; the help file
missing, a directory, a pipe, a link to a device, unreadable, a link in a
loop, or no viewer on the PATH; the German catalogue, asked for, with a
length or a place in it pointing outside it. It still starts, in English,
a whole game can be
played with the faces left as they were, Help says in its message box what
went wrong (or, with no viewer, shows the text in the game's own window) (the box's text is copied out with Ctrl+C and read from the
clipboard), and nothing crashes or hangs.

Usage: test_hostile_e2e.py PROGRAM CASE, where CASE is 0 to 9: each case
damages every face file in another way, so that over the ten cases every
face file meets every kind of damage, and every help damage comes up."""

import os
import shutil
import sys
import tempfile

from faces import FACE_BOXES
from player import close_message_box, start_game, wait_for_message_box, win_a_game
from xsession import Failure, check, copied_text, main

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


def pipe(path):
    """A named pipe with no writer: reading it would wait for ever."""
    os.remove(path)
    os.mkfifo(path)


def device_link(path):
    """A link to a device that never ends."""
    os.remove(path)
    os.symlink("/dev/zero", path)


def unreadable(path):
    os.chmod(path, 0)


def link_loop(path):
    os.remove(path)
    os.symlink(os.path.basename(path), path)


def many_images(path):
    """Its directory lists its one 32 x 32 image 65,535 times."""
    with open(path, "rb") as f:
        data = f.read()
    entry = bytearray(data[6:22])
    entry[12:16] = (6 + 16 * 65535).to_bytes(4, "little")
    size = int.from_bytes(entry[8:12], "little")
    image = data[int.from_bytes(data[18:22], "little"):][:size]
    with open(path, "wb") as f:
        f.write(b"\0\0\1\0" + (65535).to_bytes(2, "little") + bytes(entry) * 65535 + image)


DAMAGE = [missing, empty, truncated, directory, huge, pipe, device_link, unreadable, link_loop, many_images]


# A compiled catalogue: 16 bytes of magic, then blocks of a tag, a 32-bit
# big-endian length and the bytes; the messages' fields likewise.
def blocks(data):
    found, at = {}, 16
    while at + 5 <= len(data):
        tag, size = data[at], int.from_bytes(data[at + 1:at + 5], "big")
        found[tag] = (at + 5, size)
        at += 5 + size
    return found


def fields_of_start_new_game(data):
    """Where the lengths of the message of "&Start New Game" stand, by field."""
    start, size = blocks(data)[0x69]
    at, end = start, start + size
    while at < end:
        fields = {}
        while data[at] != 1:
            fields.setdefault(data[at], at + 1)
            at += 5 + int.from_bytes(data[at + 1:at + 5], "big")
        at += 1
        source = fields[6]
        if data[source + 4:source + 4 + int.from_bytes(data[source:source + 4], "big")] == b"&Start New Game":
            return fields, end
    raise Failure("no \"&Start New Game\" in the German catalogue")


def catalogue_damage(name, damage):
    def damaged(path):
        with open(path, "rb") as f:
            data = bytearray(f.read())
        damage(data)
        with open(path, "wb") as f:
            f.write(data)
    damaged.__name__ = name
    return damaged


def set_length(data, at, length):
    data[at:at + 4] = length.to_bytes(4, "big")


def every_message_at(data, offset):
    start, size = blocks(data)[0x42]
    for entry in range(start, start + size, 8):
        set_length(data, entry + 4, offset)


def appended(tag, block):
    return lambda data: data.extend(bytes([tag]) + len(block).to_bytes(4, "big") + block)


# Each loads in Qt and then reads outside the file, at start.
CATALOGUE_DAMAGE = [
    catalogue_damage("a translation 2 GB long",
                     lambda d: set_length(d, fields_of_start_new_game(d)[0][3], 0x80000000)),
    catalogue_damage("a translation of a negative length",
                     lambda d: set_length(d, fields_of_start_new_game(d)[0][3], 0xfffffff0)),
    catalogue_damage("a translation past the messages",
                     lambda d: set_length(d, fields_of_start_new_game(d)[0][3],
                                          fields_of_start_new_game(d)[1] - fields_of_start_new_game(d)[0][3] - 2)),
    catalogue_damage("a source text past the messages",
                     lambda d: set_length(d, fields_of_start_new_game(d)[0][6], 0x7ffffff0)),
    catalogue_damage("every message placed past the messages",
                     lambda d: every_message_at(d, blocks(d)[0x69][1] + 64)),
    catalogue_damage("a table of contexts with no buckets", appended(0x2f, b"\0\0")),
    catalogue_damage("a context name past its table", appended(0x2f, bytes.fromhex("0001000100") + b"\0\xffA")),
]
# What becomes of help in each case, and what its message box must say then.
HELP = [missing, directory, "no viewer", pipe, device_link, unreadable, link_loop]
MISSING_TEXT = "The help file PairwickGameHelp.txt is missing from the game's folder:"
HELP_TEXT = {missing: MISSING_TEXT, directory: MISSING_TEXT, pipe: MISSING_TEXT, device_link: MISSING_TEXT,
             link_loop: MISSING_TEXT,
             unreadable: "The help file PairwickGameHelp.txt in the game's folder cannot be read:"}

# Root reads any file; the game runs without that power, as a player would.
AS_A_PLAYER = ([shutil.which("setpriv"), "--bounding-set=-dac_override,-dac_read_search", "--"]
               if os.geteuid() == 0 else [])


def faces(s, shot):
    # Inside the two pixels where a keyboard player's focus frame shows.
    return [s.client_region(shot, x + 2, y + 2, 28, 28) for x, y in FACE_BOXES]


def test_case(start, case):
    root = tempfile.mkdtemp(prefix="pairwick-hostile-")
    os.chmod(root, 0o755)
    try:
        folder = os.path.join(root, ODD_NAME)
        shutil.copytree(os.path.dirname(os.path.abspath(sys.argv[1])), folder)
        for i, face in enumerate(FACES):
            damage = DAMAGE[(case + i) % len(DAMAGE)]
            damage(os.path.join(folder, face))
            print("   %s: %s" % (face, damage.__name__))
        help_file = os.path.join(folder, "PairwickGameHelp.txt")
        help_damage = HELP[case % len(HELP)]
        env = {}
        if help_damage == "no viewer":
            env["PATH"] = os.path.join(root, "nothing here")
        else:
            help_damage(help_file)
        print("   help: %s" % getattr(help_damage, "__name__", help_damage))
        catalogue = CATALOGUE_DAMAGE[case % len(CATALOGUE_DAMAGE)]
        catalogue(os.path.join(folder, "translations", "pairwick_de.qm"))
        env["LANGUAGE"] = "de"
        print("   German catalogue, asked for: %s" % catalogue.__name__)

        s = start(program=AS_A_PLAYER[0] if AS_A_PLAYER else os.path.join(folder, "pairwick-game"),
                  program_args=AS_A_PLAYER[1:] + [os.path.join(folder, "pairwick-game")] if AS_A_PLAYER else (), env=env)
        s.open_game()
        before = faces(s, s.expect_screen(lambda shot: s.client_pixel(shot, 2, 2) == (255, 224, 192), "the window painted"))
        player = win_a_game(s)
        check(faces(s, player.last_shot) == before, "after a match the faces are as they were: no face file was taken")
        check(faces(s, s.screenshot()) == before, "after the rating the faces are as they were")

        for when in ("between games", "during a game"):
            if when == "during a game":
                start_game(s)
            s.key("alt+h")
            if help_damage == "no viewer":
                # No viewer to start: the game shows the text in its own window.
                window = s.wait_for_window(title="Pairwick Game Help")
                text = copied_text(s, window, (60, 40))
                check("HOW TO PLAY" in text, "Help %s shows the help text in the game's own window" % when)
                s.focus(window)
                s.key("Escape")
                s.wait_until(lambda: not s.run("xdotool", "search", "--onlyvisible", "--name", "^Pairwick Game Help$",
                                               check_rc=False).split(), "the help window to close")
                s.focus()
            else:
                box = wait_for_message_box(s)
                text = copied_text(s, box, (60, 18))
                expected = HELP_TEXT[help_damage]
                check(expected in text and help_file in text,
                      "Help %s says %r and names %s (it says %r)" % (when, expected, help_file, text))
                close_message_box(s, box)
            check(s.game.poll() is None, "and the game goes on")
        s.key("alt+r")
        s.key("alt+x")
        check(s.wait_for_exit() == 0, "Alt+X ends the program with status 0")
    finally:
        for dirpath, _dirs, files in os.walk(root):
            for f in files:
                path = os.path.join(dirpath, f)
                if not os.path.islink(path):
                    os.chmod(path, 0o644)
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    case = int(sys.argv.pop())
    if not 0 <= case < len(DAMAGE):
        raise Failure("no case %d" % case)
    sys.exit(main(lambda start: test_case(start, case)))
