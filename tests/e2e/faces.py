"""Which face a face box shows on the screen, read from its pixels alone as
the game's faces are described: a yellow disc with a black outline, two eyes
side by side, and a mouth that tells the face. A smile bows down, a frown
bows up, a flat mouth is straight, and a laugh is an open mouth with a red
tongue. The same reading as the unit tests' (tests/support/face_reading.cpp)."""

import math

FACE_BACK = (255, 247, 206)     # the face boxes' own colour, where a face is transparent
FACE_BOXES = [(8, 320), (344, 320)]      # picExpression1 and picExpression2, in the client area


def is_black(p):
    return all(c < 64 for c in p)


def is_yellow(p):
    return p[0] > 192 and p[1] > 192 and p[2] < 96


def is_red(p):
    return p[0] > 160 and p[1] < 64 and p[2] < 64


def pieces_of(pixels):
    """The pieces of a set of (x, y) that touch, corners included."""
    left, pieces = set(pixels), []
    while left:
        todo, piece = [left.pop()], set()
        while todo:
            x, y = todo.pop()
            piece.add((x, y))
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    if (x + dx, y + dy) in left:
                        left.discard((x + dx, y + dy))
                        todo.append((x + dx, y + dy))
        pieces.append(piece)
    return pieces


def read_face(pixels, size, back=FACE_BACK):
    """The face in a square of size x size RGB triples, row by row: "Laugh",
    "Smile", "Flatmouth", "Frown", or "?" with what did not fit."""
    def at(x, y):
        return pixels[y * size + x]

    def is_back(x, y):
        return not (0 <= x < size and 0 <= y < size) or at(x, y) == back

    drawn = [(x, y) for y in range(size) for x in range(size) if not is_back(x, y)]
    if not drawn:
        return "?", "nothing is drawn"
    left, right = min(x for x, _ in drawn), max(x for x, _ in drawn)
    top, bottom = min(y for _, y in drawn), max(y for _, y in drawn)
    cx, cy, radius = (left + right + 1) / 2, (top + bottom + 1) / 2, (right - left + 1) / 2
    if radius < 6:
        return "?", "too small to be a face"
    if abs((bottom - top + 1) / 2 - radius) > 1:
        return "?", "not round"

    def distance(x, y):
        return math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    inner_radius = radius - (1 + radius / 10)      # inside the outline
    yellow = inner = 0
    for y in range(size):
        for x in range(size):
            d, back_here = distance(x, y), is_back(x, y)
            if d < radius - 1.5 and back_here:
                return "?", "a hole in the disc"
            if d > radius + 1.5 and not back_here:
                return "?", "drawn outside the disc"
            if back_here:
                continue
            edge = is_back(x - 1, y) or is_back(x + 1, y) or is_back(x, y - 1) or is_back(x, y + 1)
            if edge and not is_black(at(x, y)):
                return "?", "the disc's outline is not black all round"
            if d < inner_radius:
                inner += 1
                yellow += is_yellow(at(x, y))
    if yellow * 2 < inner:
        return "?", "the disc is not yellow"

    eyes, mouth, red = set(), set(), set()
    for y in range(size):
        for x in range(size):
            p = at(x, y)
            if is_red(p):
                red.add((x, y))
            if (is_black(p) or is_red(p)) and distance(x, y) < inner_radius:
                (eyes if y + 0.5 < cy else mouth).add((x, y))
    eye_pieces = pieces_of(eyes)
    if len(eye_pieces) != 2:
        return "?", "not two eyes above the middle, but %d" % len(eye_pieces)
    first, second = sorted(eye_pieces, key=lambda piece: min(x for x, _ in piece))
    if max(x for x, _ in first) + 0.5 >= cx or min(x for x, _ in second) + 0.5 <= cx:
        return "?", "the eyes are not one on each side"
    if {y for _, y in first} != {y for _, y in second}:
        return "?", "the eyes are not at the same height"
    if not red <= mouth:
        return "?", "red outside the mouth"
    if len(pieces_of(mouth)) != 1:
        return "?", "not one mouth below the middle"
    mouth_left, mouth_right = min(x for x, _ in mouth), max(x for x, _ in mouth)
    width = mouth_right - mouth_left + 1
    if width < radius / 2:
        return "?", "the mouth is narrow"

    rows = {}
    for x, y in sorted(mouth):
        rows.setdefault(x, []).append(y)
    thickness = sorted(len(ys) for ys in rows.values())
    if thickness[len(thickness) // 2] >= radius / 3:
        if not red:
            return "?", "an open mouth with no red tongue"
        mouth_rows, tongue_rows = [y for _, y in mouth], [y for _, y in red]
        if min(tongue_rows) + max(tongue_rows) <= min(mouth_rows) + max(mouth_rows):
            return "?", "the tongue is not at the bottom of the mouth"
        return "Laugh", ""
    if red:
        return "?", "red on a mouth that is not open"

    def lowness(start, end):
        ys = [y for x in range(start, end + 1) for y in rows.get(x, [])]
        return sum(ys) / len(ys) if ys else 0
    third = width // 3
    middle = lowness(mouth_left + third, mouth_right - third)
    ends = (lowness(mouth_left, mouth_left + third - 1) + lowness(mouth_right - third + 1, mouth_right)) / 2
    if all(ys == next(iter(rows.values())) for ys in rows.values()):
        return "Flatmouth", ""
    if middle > ends:
        return "Smile", ""
    if middle < ends:
        return "Frown", ""
    return "?", "a mouth neither straight nor bowed"


def faces_on_screen(s, shot):
    """The face each face box shows, left and right, read off a screenshot."""
    return [read_face(s.client_region(shot, x, y, 32, 32), 32)[0] for x, y in FACE_BOXES]
