"""A made-up language for the texts test: every text of a catalogue that
lupdate made from the game's code, translated with its Latin letters in
their full-width forms ("Sorry" becomes "Ｓｏｒｒｙ"), its placeholders
(%1, %n) kept. A Latin letter the player meets in that language never went
through a catalogue.
    make_pseudo_catalogue.py IN.ts OUT.ts"""

import re
import sys
import xml.etree.ElementTree as ET


def made_up(text):
    pieces = re.split(r"(%[0-9n])", text)
    return "".join(piece if re.fullmatch(r"%[0-9n]", piece) else
                   "".join(chr(ord(c) + 0xFEE0) if c.isascii() and c.isalpha() else c for c in piece)
                   for piece in pieces)


tree = ET.parse(sys.argv[1])
for message in tree.iter("message"):
    source = message.find("source").text or ""
    translation = message.find("translation")
    translation.attrib.pop("type", None)
    if message.get("numerus") == "yes":
        for form in translation.findall("numerusform"):
            translation.remove(form)
        for _ in range(2):
            ET.SubElement(translation, "numerusform").text = made_up(source)
    else:
        translation.text = made_up(source)
tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
