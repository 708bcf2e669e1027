"""Small pictures: puzzle blocks and frame tiles, cursors, the hand, the stage-clear banner,
the bridge, clouds, the shadow, the spaceship and the falling gift blocks."""
import os

from content_gfx_canvas import GFX_DIR, Canvas, paintText, readPixelMaps, textWidth

CELL = 12
MARKS = readPixelMaps(os.path.join(GFX_DIR, "marks.txt"))
SPRITES = readPixelMaps(os.path.join(GFX_DIR, "sprites.txt"))


def readBlockColours(path=os.path.join(GFX_DIR, "blocks.txt")):
    colours = {}
    with open(path, encoding="ascii") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                number, fill, light, dark, mark = line.split()
                colours[int(number)] = (fill, light, dark, mark)
    return colours


BLOCK_COLOURS = readBlockColours()


def bevel(c, x, y, size, fill, light, dark):
    """A raised square: light top and left edges, dark bottom and right edges."""
    c.rect(x, y, size, size, fill)
    c.rect(x, y, size, 1, light)
    c.rect(x, y, 1, size, light)
    c.rect(x, y + size - 1, size, 1, dark)
    c.rect(x + size - 1, y, 1, size, dark)


def block(number):
    fill, light, dark, mark = BLOCK_COLOURS[number]
    c = Canvas(CELL, CELL, fill)
    bevel(c, 0, 0, CELL, fill, light, dark)
    c.set(1, 1, light)
    c.set(CELL - 2, CELL - 2, dark)
    rows = [r.replace("#", mark) for r in MARKS[str(number)]]
    c.paste(rows, 3, 3)
    return c


def miniBlock(c, x, y, size, number):
    """A small block of one of the 13 colours, for the gifts and the title decoration."""
    fill, light, dark, mark = BLOCK_COLOURS[number]
    bevel(c, x, y, size, fill, light, dark)
    c.rect(x + size // 2 - 1, y + size // 2 - 1, 2, 2, mark)


# The frame tiles: carved stone in three tones; each tile adds its own ornament, so that
# any mix of them reads as one wall around the room.
STONE = ("s", "w", "S", "N")  # fill, light edge, dark edge, deep line


def border(number):
    fill, light, dark, deep = STONE
    c = Canvas(CELL, CELL, fill)
    bevel(c, 0, 0, CELL, fill, light, dark)
    if number == 1:  # plain stone with a worn corner
        c.set(2, 2, light)
        c.set(9, 9, dark)
    elif number == 2:  # a rivet
        c.rect(5, 5, 2, 2, "s")
        c.set(5, 5, "w")
        c.set(6, 6, deep)
    elif number == 3:  # laid bricks, horizontal joint
        c.hline(1, 10, 5, dark)
        c.hline(1, 10, 6, light)
        c.vline(5, 1, 4, dark)
        c.vline(8, 7, 10, dark)
    elif number == 4:  # laid bricks, vertical joint
        c.vline(5, 1, 10, dark)
        c.vline(6, 1, 10, light)
        c.hline(1, 4, 5, dark)
        c.hline(7, 10, 7, dark)
    elif number == 5:  # an inset gem
        c.paste(["..D..", ".DYD.", "DYyOD", ".DOD.", "..D.."], 4, 4)
    elif number == 6:  # cracked stone
        for x, y in [(3, 2), (4, 3), (4, 4), (5, 5), (6, 5), (7, 6), (7, 7), (8, 8)]:
            c.set(x, y, deep)
    else:  # a carved diamond
        c.paste(["..w..", ".wSN.", "wS.SN", ".NSN.", "..N.."], 4, 4)
        c.set(6, 6, fill)
    return c


def pixelMap(name):
    rows = SPRITES[name]
    c = Canvas(len(rows[0]), len(rows))
    c.paste(rows, 0, 0)
    return c


def arrow(width, height, pointLeft=False, start=0):
    """A chunky gold arrow, outlined in ink, its head half of its length."""
    c = Canvas(width, height)
    inner = width - start - 2
    mid = (height - 1) / 2
    head = (height - 2) // 2 + 1
    for x in range(inner):
        for y in range(1, height - 1):
            fromTip = x
            if fromTip < head:
                inside = abs(y - mid) <= fromTip + 0.5
            else:
                inside = abs(y - mid) <= (height - 2) / 4
            if inside:
                code = "Y" if y < mid else ("y" if y <= mid + 0.5 else "O")
                px = start + 1 + x if pointLeft else width - 2 - x
                c.set(px, y, code)
    c.outline("D")
    return c


def titleSelector():
    return arrow(18, 15)


def optionsSelector():
    return arrow(18, 9)


def letterSelector():
    # Its image starts at the letter's corner; the arrow points back at the letter from the
    # right, so that it marks a password letter and, 52 pixels on, a room label alike.
    return arrow(22, 9, pointLeft=True, start=9)


def hand():
    return pixelMap("hand")


def stageClearBanner():
    w, h = 248, 44
    c = Canvas(w, h)
    c.rect(2, 0, w - 4, h, "D")
    c.rect(0, 2, w, h - 4, "D")
    c.rect(1, 1, w - 2, h - 2, "D")
    c.vgradient(3, 3, w - 6, h - 6, ["B", "b", "B"])
    c.frame(3, 3, w - 6, h - 6, "y")
    c.frame(4, 4, w - 8, h - 8, "O")
    for x in (9, w - 15):
        for y in (9, h - 15):
            miniBlock(c, x, y, 6, 3)
    text = "STAGE CLEAR"
    tw = textWidth(text, 2)
    paintText(c, text, (w - tw) // 2, (h - 18) // 2, "Y", 2, shadow="N", outline="D", shade="y", bold=True)
    return c


def bridge():
    w, h = 80, 12
    c = Canvas(w, h)
    for x in range(0, w, 5):  # planks, with a dark gap between two
        c.rect(x, 6, 4, 4, "u")
        c.rect(x, 6, 4, 1, "U")
        c.rect(x, 9, 4, 1, "h")
    c.hline(0, w - 1, 10, "H")
    for x in range(2, w, 10):  # posts and the rope rail
        c.rect(x, 1, 2, 6, "h")
        c.set(x, 1, "u")
    for x in range(w):
        sag = 1 + (1 if (x % 10) in (4, 5, 6, 7) else 0)
        c.set(x, sag + 1, "U")
    c.outline("D")
    return c


def cloud(width, height, puffs):
    c = Canvas(width, height)
    for cx, cy, r in puffs:
        c.ellipse(cx, cy, r, r, "w")
    for cx, cy, r in puffs:
        c.ellipse(cx - 1, cy - 1, r - 1.5, r - 1.5, "W")
    c.rect(0, height - 1, width, 1, ".")
    for x in range(width):
        for y in range(height - 1, -1, -1):
            if not c.isClear(x, y):
                c.set(x, y, "C")
                if y > 0 and not c.isClear(x, y - 1):
                    c.set(x, y - 1, "C")
                break
    c.outline("c")
    return c


def bigCloud():
    return cloud(60, 28, [(14, 18, 8), (26, 12, 10), (40, 14, 9), (49, 19, 7), (30, 20, 8)])


def smallCloud():
    return cloud(30, 14, [(8, 8, 4.5), (15, 6, 5), (22, 8, 4.5)])


def shadow():
    c = Canvas(21, 5)
    c.ellipse(10, 2, 10, 2, "D")
    return c


def spaceship():
    w, h = 32, 15
    c = Canvas(w, h)
    c.ellipse(15.5, 5, 6, 5, "c")  # glass dome
    c.ellipse(14, 3.5, 2.5, 1.5, "C")
    c.set(13, 3, "W")
    c.ellipse(15.5, 9, 14, 3, "s")  # saucer
    c.hline(4, 27, 8, "w")
    c.hline(6, 25, 11, "S")
    c.hline(8, 23, 12, "S")
    for i, x in enumerate(range(6, 27, 5)):
        c.set(x, 10, "Y" if i % 2 == 0 else "r")
    c.rect(12, 13, 8, 1, "O")
    c.rect(14, 14, 4, 1, "Y")
    c.outline("D")
    return c


# The ten gifts: small block shapes built from the 13 colours, one per gift.
GIFT_SHAPES = [
    (1, ["##", "#."]),
    (2, ["###"]),
    (3, ["#.", "##", ".#"]),
    (4, ["###", ".#."]),
    (5, ["##", "##"]),
    (6, ["#..", "###"]),
    (7, ["####"]),
    (8, [".#.", "###", ".#."]),
    (9, ["##.", ".##", ".#."]),
    (10, ["##", "##"]),
]


def stageBlock(index):
    number, shape = GIFT_SHAPES[index - 1]
    size = 10 if index != 10 else 14
    w, h = len(shape[0]) * size + 2, len(shape) * size + 2
    c = Canvas(w, h)
    for y, row in enumerate(shape):
        for x, cell in enumerate(row):
            if cell == "#":
                fill, light, dark, mark = BLOCK_COLOURS[number if index != 10 else 3]
                bevel(c, 1 + x * size, 1 + y * size, size, fill, light, dark)
                c.paste([r.replace("#", mark) for r in MARKS[str(number)]],
                        1 + x * size + (size - 6) // 2, 1 + y * size + (size - 6) // 2)
    c.outline("D")
    return c
