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


# The frame tiles: one rounded cream rail, outlined in ink, that runs through the middle of
# each frame cell and on into the cells it joins, so that corners and edges always meet. Each
# value names the directions its rail joins (north, east, south, west): a corner bends, an edge
# runs straight. The margins beside the rail stay transparent, so the board shows through
# and the rails of a hole read as a ring around it.
BORDER_JOINS = {1: "ES", 2: "EW", 3: "SW", 4: "NS", 5: "NE", 6: "EW", 7: "NW"}
RAIL = ("D", "E", "e", "U")  # outline, highlight, fill, shade
RAIL_MARGIN = 2  # transparent pixels between the rail's outline and a cell side it does not join


def railMask(joins, margin=RAIL_MARGIN):
    """The rail's pixels on a 3x3 block of cells with the tile's cell in the middle."""
    size = 3 * CELL
    lo, hi = CELL + margin, 2 * CELL - 1 - margin
    inside = set()
    spans = {"N": (lo, 0, hi, hi), "S": (lo, lo, hi, size - 1),
             "W": (0, lo, hi, hi), "E": (lo, lo, size - 1, hi)}
    for x in range(lo, hi + 1):
        for y in range(lo, hi + 1):
            inside.add((x, y))
    for d in joins:
        x0, y0, x1, y1 = spans[d]
        for x in range(x0, x1 + 1):
            for y in range(y0, y1 + 1):
                inside.add((x, y))
    if len(joins) == 2 and joins not in ("EW", "NS"):
        # Round the outside of a bend: drop its corner pixel.
        cx = lo if "W" not in joins else hi
        cy = lo if "N" not in joins else hi
        inside.discard((cx, cy))
    return inside


def border(number):
    outline, light, fill, shade = RAIL
    inside = railMask(BORDER_JOINS[number])
    around = [(dx, dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy]
    edge = {(x, y) for (x, y) in inside if any((x + dx, y + dy) not in inside for dx, dy in around)}
    c = Canvas(CELL, CELL)
    for x in range(CELL, 2 * CELL):
        for y in range(CELL, 2 * CELL):
            if (x, y) not in inside:
                continue
            if (x, y) in edge:
                code = outline
            elif (x, y - 1) in edge or (x - 1, y) in edge:
                code = light
            elif (x, y + 1) in edge or (x + 1, y) in edge:
                code = shade
            else:
                code = fill
            c.set(x - CELL, y - CELL, code)
    return c


def pixelMap(name):
    rows = SPRITES[name]
    c = Canvas(len(rows[0]), len(rows))
    c.paste(rows, 0, 0)
    return c


def arrow(width, height):
    """A chunky gold arrow, outlined in ink, its head half of its length."""
    c = Canvas(width, height)
    inner = width - 2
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
                c.set(width - 2 - x, y, code)
    c.outline("D")
    return c


def titleSelector():
    return arrow(18, 15)


def optionsSelector():
    return arrow(18, 9)


def letterSelector():
    # A short arrowhead with an underline: a long arrow between two letters (or two room
    # labels) reads as marking either of them, while this one hugs and underlines the chosen.
    return pixelMap("select")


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
