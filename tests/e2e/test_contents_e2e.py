"""A game won in each of the content kinds, one after the other, in
one run of the program: Alt+C changes the kind, the board frame's caption
names it (read by OCR), the ordered board shows ten different pictures,
new ones, with box k + 10 showing what box k shows, and a player that knows
nothing of the board wins with them; the rating's message box comes, with
the rating for its tries."""

import os
import sys
import tempfile

from player import BOX_BACK, Player, box_origin, close_message_box, rating_for, start_game, wait_for_message_box
from xsession import Failure, check, content_kinds, copied_text, main, ocr


def read_caption(s, shot, folder):
    """The board frame's caption as OCR reads it from the screen: its purple
    letters alone, by their green, which they lack, in grey on white, four
    times as large (the grey etched line through the caption's row would be
    read as letters)."""
    width, height, scale = 373, 16, 4
    rows = []
    for y in range(height):
        line = bytes(g if b >= 160 else 255 for r, g, b in s.client_region(shot, 8, 8 + y, width, 1))
        rows.extend([b"".join(bytes([v]) * scale for v in line)] * scale)
    picture = os.path.join(folder, "caption.pgm")
    with open(picture, "wb") as f:
        f.write(b"P5 %d %d 255\n" % (width * scale, height * scale) + b"".join(rows))
    return ocr(picture, one_line=True)


def test(start):
    folder = tempfile.mkdtemp(prefix="pairwick-contents-")
    s = start()
    s.open_game()

    def boxes(shot):
        return [s.client_region(shot, *box_origin(k), 66, 66) for k in range(1, 21)]

    seen_before = set()
    for number, (kind, caption) in enumerate(content_kinds()):
        if number:
            s.key("alt+c")

        def in_order(shot):
            b = boxes(shot)
            return (not any(all(p == BOX_BACK for p in box) for box in b) and b[:10] == b[10:]
                    and len(set(b[:10])) == 10 and not seen_before & set(b[:10]))
        shot = s.expect_screen(in_order, "%s: the ordered board shows ten different new pictures, twice over" % kind)
        seen_before |= set(boxes(shot)[:10])
        read = []
        try:
            s.expect_screen(lambda shot: read.append(read_caption(s, shot, folder)) or read[-1] == caption,
                            "%s: the board frame says %r" % (kind, caption))
        except Failure:
            raise Failure("%s: the board frame does not say %r (OCR reads %r)" % (kind, caption, read[-1]))

        start_game(s)
        player = Player(s)
        player.win()
        box = wait_for_message_box(s)
        text = copied_text(s, box, (60, 18))
        check(rating_for(player.tries) in text, "%s: won in %d tries, rated %r" % (kind, player.tries, text))
        close_message_box(s, box)

    s.key("alt+x")
    check(s.wait_for_exit() == 0, "Alt+X ends the program with status 0")


if __name__ == "__main__":
    sys.exit(main(test))
