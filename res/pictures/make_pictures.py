#!/usr/bin/env python3
"""Draws the 16 x 16 button and menu pictures of Veltrix.

Every picture is pixel art on a transparent ground, written as an RGBA PNG
with nothing but the standard library (zlib + struct), so the output is the
same byte for byte on every machine.

    python3 make_pictures.py [output-folder]

The folder defaults to the folder of this script.
"""

import os
import struct
import sys
import zlib

SIZE = 16

# The palette: a handful of plain colours, in the manner of 16-colour glyphs.
PALETTE = {
    ".": None,                       # transparent
    "K": (0x00, 0x00, 0x00, 0xFF),   # black
    "k": (0x40, 0x40, 0x40, 0xFF),   # dark grey
    "g": (0x80, 0x80, 0x80, 0xFF),   # grey
    "l": (0xC0, 0xC0, 0xC0, 0xFF),   # light grey
    "w": (0xFF, 0xFF, 0xFF, 0xFF),   # white
    "G": (0x00, 0x64, 0x00, 0xFF),   # dark green
    "L": (0x00, 0xA0, 0x00, 0xFF),   # green
    "R": (0xC0, 0x00, 0x00, 0xFF),   # red
    "B": (0x00, 0x40, 0xC0, 0xFF),   # blue
    "b": (0x60, 0xA0, 0xFF, 0xFF),   # light blue
    "N": (0x00, 0x20, 0x60, 0xFF),   # navy
    "Y": (0xF0, 0xC0, 0x00, 0xFF),   # yellow
    "O": (0xA0, 0x60, 0x20, 0xFF),   # brown
    "o": (0xE0, 0x80, 0x20, 0xFF),   # orange
    "P": (0xF0, 0x90, 0xB0, 0xFF),   # pink
}


class Canvas:
    """A 16 x 16 grid of palette letters with a few drawing primitives."""

    def __init__(self, rows=None):
        self.px = [["."] * SIZE for _ in range(SIZE)]
        if rows:
            self.paint(rows)

    def paint(self, rows, x0=0, y0=0):
        """Copies a letter map; '.' leaves the pixel below unchanged."""
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch != ".":
                    self.set(x0 + x, y0 + y, ch)

    def set(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c, dash=0):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err, n = dx + dy, 0
        while True:
            if not dash or (n // dash) % 2 == 0:
                self.set(x0, y0, c)
            n += 1
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def rect(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.set(x, y0, c)
            self.set(x, y1, c)
        for y in range(y0, y1 + 1):
            self.set(x0, y, c)
            self.set(x1, y, c)

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def disk(self, cx, cy, r, c, ring=None):
        """A filled disk by pixel centres; ring: colour of its outline."""
        for y in range(SIZE):
            for x in range(SIZE):
                d2 = (x - cx) ** 2 + (y - cy) ** 2
                if d2 <= r * r:
                    inner = (r - 1) ** 2
                    self.set(x, y, ring if ring and d2 > inner else c)

    def polygon(self, pts, c):
        """Fills the pixels whose centres lie inside the polygon."""
        for y in range(SIZE):
            for x in range(SIZE):
                px, py = x + 0.5, y + 0.5
                inside = False
                j = len(pts) - 1
                for i in range(len(pts)):
                    xi, yi = pts[i]
                    xj, yj = pts[j]
                    if (yi > py) != (yj > py) and \
                            px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                        inside = not inside
                    j = i
                if inside:
                    self.set(x, y, c)

    def png(self):
        raw = bytearray()
        for row in self.px:
            raw.append(0)  # filter type None
            for ch in row:
                raw.extend(PALETTE[ch] or (0, 0, 0, 0))

        def chunk(tag, data):
            body = tag + data
            return (struct.pack(">I", len(data)) + body +
                    struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF))

        ihdr = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                chunk(b"IEND", b""))


# ---------------------------------------------------------------- pictures

def lang_cn():
    # Black letters "Cn" (language button / menu item: Chinese).
    return Canvas([
        "................",
        "................",
        "................",
        "..KKKK..........",
        ".KK..KK.........",
        "KK..............",
        "KK......KK.KKK..",
        "KK......KKK..KK.",
        "KK......KK...KK.",
        "KK......KK...KK.",
        ".KK..KK.KK...KK.",
        "..KKKK..KK...KK.",
        "................",
        "................",
        "................",
        "................",
    ])


def lang_en():
    # Black letters "En" (language button / menu item: English).
    return Canvas([
        "................",
        "................",
        "................",
        ".KKKKKK.........",
        ".KK.............",
        ".KK.............",
        ".KK.....KK.KKK..",
        ".KKKKK..KKK..KK.",
        ".KK.....KK...KK.",
        ".KK.....KK...KK.",
        ".KK.....KK...KK.",
        ".KKKKKK.KK...KK.",
        "................",
        "................",
        "................",
        "................",
    ])


def calc():
    # Dark-green triangle pointing right (calculate buttons).
    c = Canvas()
    c.polygon([(4, 1.5), (4, 14.5), (11.5, 8)], "G")
    return c


def exit_():
    # A door with a red arrow leading out of it.
    c = Canvas()
    c.fill(1, 1, 8, 14, "O")
    c.rect(1, 1, 8, 14, "k")
    c.set(6, 8, "Y")
    c.paint([
        "...R...",
        "...RR..",
        "RRRRRR.",
        "RRRRRRR",
        "RRRRRR.",
        "...RR..",
        "...R...",
    ], 8, 5)
    return c


def force():
    # F = m a: a red force arrow pushing a block of mass m.
    c = Canvas()
    c.fill(7, 3, 14, 12, "B")
    c.rect(7, 3, 14, 12, "N")
    c.paint([
        "wwww.",
        "w.w.w",
        "w.w.w",
        "w.w.w",
    ], 9, 6)
    c.paint([
        "...R...",
        "...RR..",
        "RRRRRR.",
        "RRRRRRR",
        "RRRRRR.",
        "...RR..",
        "...R...",
    ], 0, 4)
    return c


def force3d():
    # Three axes and a red force vector in space.
    c = Canvas()
    c.line(4, 1, 4, 12, "k")          # z
    c.paint([".k.", "kkk"], 3, 0)
    c.line(4, 12, 14, 12, "k")        # x
    c.paint(["k.", "kk", "k."], 14, 11)
    c.line(4, 12, 1, 15, "k")         # y
    c.line(5, 11, 12, 4, "R")         # the force
    c.line(6, 11, 12, 5, "R")
    c.paint(["RRRR", "..RR", ".R.R", "R..R"], 10, 2)
    return c


def ftotal():
    # Force composition: two blue forces and their red resultant.
    c = Canvas()
    c.line(10, 14, 14, 3, "g", dash=1)   # parallelogram sides
    c.line(5, 3, 14, 3, "g", dash=1)
    c.line(1, 14, 9, 14, "B")            # F1 along the bottom
    c.paint(["B.", "BB", "B."], 9, 13)
    c.line(1, 14, 5, 3, "B")             # F2 upwards
    c.paint([".B.", "BBB"], 4, 2)
    c.line(1, 14, 13, 4, "R")            # resultant
    c.line(2, 14, 13, 5, "R")
    c.paint(["RRRR", "..RR", ".R.R"], 11, 3)
    return c


def mvev():
    # Mass, velocity, momentum, energy: a moving ball with speed lines.
    c = Canvas()
    c.line(0, 5, 4, 5, "g")
    c.line(1, 8, 5, 8, "k")
    c.line(0, 11, 4, 11, "g")
    c.disk(10.5, 8, 4.6, "o", ring="O")
    c.set(9, 6, "Y")
    c.set(10, 6, "Y")
    c.set(9, 7, "Y")
    return c


def ftmv():
    # Impulse: a short blow (yellow burst) changes a ball's motion.
    c = Canvas()
    c.paint([
        "R.....",
        "RR....",
        "RRRR..",
        "RRRRR.",
        "RRRR..",
        "RR....",
        "R.....",
    ], 0, 5)
    c.paint([
        "Y...Y",
        ".Y.Y.",
        "..Y..",
        "YYYYY",
        "..Y..",
        ".Y.Y.",
        "Y...Y",
    ], 5, 5)
    c.disk(12.5, 8, 3.2, "B", ring="N")
    return c


def _vt_axes(c):
    c.line(1, 1, 1, 14, "k")
    c.line(1, 14, 14, 14, "k")
    c.paint([".k.", "kkk"], 0, 0)
    c.paint(["k.", "kk", "k."], 14, 13)


def acc():
    # Accelerated motion: velocity rising with time.
    c = Canvas()
    _vt_axes(c)
    c.line(3, 12, 12, 3, "L")
    c.line(3, 11, 11, 3, "G")
    c.paint(["GGGG", "..GG", ".G.G", "G..G"], 10, 1)
    return c


def dec():
    # Decelerated motion: velocity falling with time.
    c = Canvas()
    _vt_axes(c)
    c.line(3, 3, 12, 12, "R")
    c.line(3, 4, 11, 12, "R")
    c.paint(["R..R", ".R.R", "..RR", "RRRR"], 10, 10)
    return c


def fall():
    # Free fall: a ball dropping towards the ground.
    c = Canvas()
    c.disk(7.5, 3.5, 3, "o", ring="O")
    c.fill(7, 7, 8, 10, "R")
    c.paint(["RRRRRR", ".RRRR.", "..RR.."], 5, 10)
    c.fill(0, 14, 15, 15, "O")
    c.line(0, 14, 15, 14, "L")
    return c


def up():
    # Vertical upward throw: a ball rising from the ground.
    c = Canvas()
    c.paint(["..RR..", ".RRRR.", "RRRRRR"], 5, 0)
    c.fill(7, 3, 8, 6, "R")
    c.disk(7.5, 10, 3, "o", ring="O")
    c.fill(0, 14, 15, 15, "O")
    c.line(0, 14, 15, 14, "L")
    return c


def throw():
    # Inclined throw: the parabola of a thrown ball over the ground.
    c = Canvas()

    def height(x):
        return round(13 - 10 * (1 - ((x - 8) / 8) ** 2))

    for x in range(0, 10):
        c.line(x, height(x), x + 1, height(x + 1), "B")
    c.disk(12, height(12), 2.5, "o", ring="O")
    c.fill(0, 14, 15, 15, "O")
    c.line(0, 14, 15, 14, "L")
    return c


def _badge(letter):
    c = Canvas()
    c.disk(7.5, 7.5, 7.3, "B", ring="N")
    c.paint(letter, 5, 3)
    return c


def help_():
    # Help: a white question mark on a blue badge.
    return _badge([
        ".www.",
        "ww.ww",
        "...ww",
        "..ww.",
        "..w..",
        ".....",
        "..w..",
        "..w..",
    ])


def about():
    # About: a white "i" on a blue badge.
    return _badge([
        "..ww.",
        "..ww.",
        ".....",
        ".www.",
        "..ww.",
        "..ww.",
        "..ww.",
        ".wwww",
    ])


def clear():
    # Clear: an eraser wiping a line.
    c = Canvas()
    c.polygon([(1, 10), (8, 3), (14, 9), (7, 16)], "P")
    c.polygon([(1, 10), (4, 7), (10, 13), (7, 16)], "w")
    c.line(1, 10, 8, 3, "k")
    c.line(8, 3, 14, 9, "k")
    c.line(14, 9, 8, 15, "k")
    c.line(8, 15, 7, 15, "k")
    c.line(7, 15, 1, 10, "k")
    c.line(4, 7, 10, 13, "k")
    return c


def save():
    # Save: a floppy disk.
    c = Canvas([
        "NNNNNNNNNNNNNN..",
        "NBwwwwwwwwwwBN..",
        "NBwwwwwwwwwwBN..",
        "NBwggggggggwBN..",
        "NBwwwwwwwwwwBN..",
        "NBwggggggggwBN..",
        "NBwwwwwwwwwwBBN.",
        "NBBBBBBBBBBBBBN.",
        "NBBBBBBBBBBBBBN.",
        "NBBllllllllBBBN.",
        "NBBllKKllllBBBN.",
        "NBBllKKllllBBBN.",
        "NBBllKKllllBBBN.",
        "NBBllllllllBBBN.",
        "NNNNNNNNNNNNNNN.",
        "................",
    ])
    return c


def load():
    # Load: an opened yellow folder.
    c = Canvas([
        "................",
        "................",
        ".OOOO...........",
        "OYYYYO..........",
        "OYYYYYOOOOOOO...",
        "OYYYYYYYYYYYYO..",
        "OYYYYYYYYYYYYO..",
        "OYYOOOOOOOOOOOOO",
        "OYOYYYYYYYYYYYYO",
        "OYOYYYYYYYYYYYO.",
        "OOYYYYYYYYYYYYO.",
        "OOYYYYYYYYYYYO..",
        "OYYYYYYYYYYYYO..",
        "OOOOOOOOOOOOOO..",
        "................",
        "................",
    ])
    return c


PICTURES = {
    "cn": lang_cn, "en": lang_en, "calc": calc,
    "exit": exit_, "force": force, "force3d": force3d, "ftotal": ftotal,
    "mvev": mvev, "ftmv": ftmv, "acc": acc, "dec": dec, "fall": fall,
    "up": up, "throw": throw, "help": help_, "about": about,
    "clear": clear, "save": save, "load": load,
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(
        os.path.abspath(__file__))
    os.makedirs(out, exist_ok=True)
    for name, draw in PICTURES.items():
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(draw().png())


if __name__ == "__main__":
    main()
