"""The 320x240 pictures: the puzzle room, the two overworld walks, the title, paper, the old
man's story page and the two splash logos. Positions follow where the screens draw on them."""
from content_gfx_canvas import BAYER4, Canvas, paintText, textWidth
from content_gfx_tiles import border, miniBlock

W, H = 320, 240
GRID_X, GRID_Y, GRID_COLS, GRID_ROWS, CELL = 40, 34, 20, 16, 12


def starfield(c, x, y, w, h, seed, count, codes=("w", "C", "Y")):
    state = seed
    for i in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        sx, sy = x + state % w, y + (state // w) % h
        c.set(sx, sy, codes[i % len(codes)])


def brickWall(c, x, y, w, h, fill, light, dark, bw=16, bh=8):
    c.rect(x, y, w, h, fill)
    for row, yy in enumerate(range(y, y + h, bh)):
        c.hline(x, x + w - 1, yy, dark)
        c.hline(x, x + w - 1, yy + 1, light)
        shift = (bw // 2) * (row % 2)
        for xx in range(x - shift, x + w, bw):
            if xx >= x:
                c.vline(xx, yy, min(yy + bh - 1, y + h - 1), dark)


def roomBackground():
    c = Canvas(W, H, "B")
    for y in range(0, H, 8):  # a quilt of dark tiles behind the board
        for x in range(0, W, 8):
            code = "N" if (x // 8 + y // 8) % 2 else "B"
            c.ditherRect(x, y, 8, 8, "B", "N", 6 if code == "N" else 2)
    c.rect(0, 0, W, 15, "D")  # the heads-up line: white text on ink, as tall as the text
    c.hline(0, W - 1, 15, "P")
    c.hline(0, W - 1, 16, "N")
    # The thirteen block colours stacked down both margins beside the board.
    for i in range(13):
        y = 42 + 14 * i
        miniBlock(c, 13, y, 8, 1 + i)
        miniBlock(c, W - 21, y, 8, 13 - i)
    # The board: a dark well with a faint cell pattern, in a gold rim.
    c.rect(GRID_X - 5, GRID_Y - 5, GRID_COLS * CELL + 10, GRID_ROWS * CELL + 10, "D")
    c.frame(GRID_X - 4, GRID_Y - 4, GRID_COLS * CELL + 8, GRID_ROWS * CELL + 8, "y")
    c.frame(GRID_X - 3, GRID_Y - 3, GRID_COLS * CELL + 6, GRID_ROWS * CELL + 6, "O")
    c.frame(GRID_X - 2, GRID_Y - 2, GRID_COLS * CELL + 4, GRID_ROWS * CELL + 4, "H")
    c.frame(GRID_X - 1, GRID_Y - 1, GRID_COLS * CELL + 2, GRID_ROWS * CELL + 2, "D")
    for row in range(GRID_ROWS):
        for col in range(GRID_COLS):
            x, y = GRID_X + col * CELL, GRID_Y + row * CELL
            c.rect(x, y, CELL, CELL, "N" if (row + col) % 2 else "D")
            c.set(x, y, "P")
    return c


def sky(c, top, bottom):
    c.vgradient(0, top, W, bottom - top, ["c", "c", "C"])


def hills(c, base, codes, phase, amplitude, height):
    import math
    for x in range(W):
        top = base - height - int(amplitude * (math.sin((x + phase) / 23.0) + 0.6 * math.sin((x + phase) / 9.0)))
        c.vline(x, top, base, codes[0])
        c.set(x, top, codes[1])


def ground(c, gap=None):
    """The path the figure walks on (its feet at y 194), grass below it."""
    c.rect(0, 180, W, 6, "g")
    for x in range(0, W, 3):
        c.set(x, 179, "l")
        c.set(x + 1, 180, "l")
    c.rect(0, 186, W, 14, "U")
    c.hline(0, W - 1, 186, "E")
    c.ditherRect(0, 196, W, 4, "U", "u", 6)
    c.hline(0, W - 1, 200, "u")
    c.vgradient(0, 201, W, H - 201, ["g", "G"])
    for x in range(5, W, 17):
        c.paste([".l.", "lgl"], x, 210 + (x * 7) % 20)
    if gap:
        x0, x1 = gap
        c.rect(x0, 186, x1 - x0, H - 186, "N")
        c.vgradient(x0, 186, x1 - x0, 40, ["D", "N", "B"])
        for y in range(226, H, 4):
            for x in range(x0, x1):
                c.set(x, y + (1 if (x // 4) % 2 else 0), "c" if (x + y) % 7 == 0 else "b")
        for x in (x0, x1 - 4):  # the earth walls of the gap
            c.rect(x, 186, 4, H - 186, "h")
            c.vline(x + (3 if x == x0 else 0), 186, H - 1, "H")
            for y in range(190, H, 9):
                c.set(x + 1, y, "u")


def house(c, x, y, w, doorX, plateX, plateY, roof, roofLight, wall, wallLight, wallDark):
    """A room's house: brick walls, a gabled roof, a door to climb into and a number plate.

    The door's opening spans doorX..doorX+21 from y 156 to the path; the plate is 20x17."""
    bottom = 194
    brickWall(c, x, y, w, bottom - y, wall, wallLight, wallDark)
    c.frame(x, y, w, bottom - y, "D")
    peak = y - 26
    for i in range(27):  # the gable
        half = (w // 2 + 4) * i // 26
        c.hline(x + w // 2 - half, x + w // 2 + half, peak + i, roof)
        c.set(x + w // 2 - half, peak + i, roofLight)
        c.set(x + w // 2 + half, peak + i, "D")
    for i in range(0, 27, 5):
        half = (w // 2 + 4) * i // 26
        c.hline(x + w // 2 - half, x + w // 2 + half, peak + i, "D")
    c.hline(x - 4, x + w + 3, y, "D")
    # Door: a dark arched opening in a wooden frame.
    c.rect(doorX - 3, 152, 28, bottom - 152, "h")
    c.rect(doorX - 2, 153, 26, 1, "u")
    c.rect(doorX, 156, 22, bottom - 156, "D")
    c.rect(doorX + 2, 158, 18, bottom - 158, "N")
    c.rect(doorX - 5, bottom - 2, 32, 3, "S")
    c.hline(doorX - 5, doorX + 26, bottom - 2, "s")
    # Plate: cream with an ink rim and two nails.
    c.rect(plateX, plateY, 20, 17, "D")
    c.rect(plateX + 1, plateY + 1, 18, 15, "E")
    c.hline(plateX + 1, plateX + 18, plateY + 15, "U")
    c.set(plateX + 2, plateY + 2, "s")
    c.set(plateX + 17, plateY + 2, "s")
    # A round window with a block in it above the plate, the puzzle house's sign.
    wx = x + w // 2 - 7
    c.ellipse(wx + 7, y - 9, 6, 6, "D")
    c.ellipse(wx + 7, y - 9, 5, 5, "C")
    miniBlock(c, wx + 4, y - 12, 7, 3)


def overworld(firstWalk):
    c = Canvas(W, H, "c")
    sky(c, 0, 180)
    hills(c, 180, ("L", "w"), 40, 10, 40)
    hills(c, 180, ("l", "Y"), 0, 6, 18)
    ground(c, None if firstWalk else (111, 191))
    house(c, 246, 90, 70, 268, 266, 102 if firstWalk else 99, "R", "r", "e", "E", "U")
    if not firstWalk:
        house(c, 4, 90, 68, 31, 27, 99, "b", "c", "w", "W", "s")
    else:
        for x, h in ((20, 30), (60, 22), (150, 26)):  # trees where the first walk begins
            c.rect(x + 6, 180 - 8, 4, 8, "h")
            c.ellipse(x + 8, 180 - 8 - h // 2, 9, h // 2, "G")
            c.ellipse(x + 7, 180 - 10 - h // 2, 6, h // 2 - 3, "g")
    return c


def title():
    c = Canvas(W, H, "N")
    c.vgradient(0, 0, W, 170, ["D", "N", "P", "V"])
    starfield(c, 0, 0, W, 90, 7, 60)
    # The cove: a sunset sea and two cliffs.
    c.vgradient(0, 170, W, 70, ["p", "b", "B"])
    for y in range(174, H, 5):
        for x in range((y * 3) % 11, W, 11):
            c.hline(x, x + 3, y, "C" if y < 200 else "c")
    c.ellipse(160, 170, 26, 14, "y")
    c.ellipse(160, 170, 20, 10, "Y")
    c.rect(0, 171, W, 2, "p")
    for side in (0, 1):
        for y in range(120, H):
            width = 40 + (y - 120) * 2 // 3
            x0 = 0 if side == 0 else W - width
            c.hline(x0, x0 + width - 1, y, "N")
            c.set(x0 + width - 1 if side == 0 else x0, y, "P")
    # Falling blocks on the right, built of the block colours.
    for (x, y, n) in [(250, 70, 1), (262, 70, 1), (262, 82, 1), (274, 82, 1),
                      (284, 120, 8), (284, 132, 8), (284, 144, 8), (272, 144, 8),
                      (240, 150, 5), (252, 150, 5), (252, 162, 5), (264, 162, 5),
                      (22, 150, 3), (22, 162, 3), (34, 162, 3)]:
        miniBlock(c, x, y, 12, n)
    # The name.
    name = "PENTACOVE"
    tw = textWidth(name, 3)
    paintText(c, name, (W - tw) // 2, 14, "Y", 3, shadow="M", outline="D", shade="O", bold=True)
    paintText(c, "a block-packing puzzle", (W - textWidth("a block-packing puzzle")) // 2, 48, "L")
    for text, y in (("NEW GAME", 64), ("PASSWORD", 98), ("OPTIONS", 134), ("CREDITS", 173)):
        paintText(c, text, 94, y, "W", 2, shadow="B", outline="D", shade="C", bold=True)
    return c


def paper():
    c = Canvas(W, H, "e")
    for y in range(H):
        for x in range(W):
            edge = min(x, y, W - 1 - x, H - 1 - y)
            if edge < 3:
                c.set(x, y, "u")
            elif edge < 8 and BAYER4[y % 4][x % 4] < (8 - edge) * 2:
                c.set(x, y, "U")
            elif BAYER4[y % 4][x % 4] == 0 and (x * 7 + y * 13) % 29 == 0:
                c.set(x, y, "E")
    c.frame(12, 12, W - 24, H - 24, "U")
    for x, y in ((16, 16), (W - 24, 16), (16, H - 24), (W - 24, H - 24)):
        miniBlock(c, x, y, 8, 1 + (x + y) % 13)
    return c


def oldMan():
    """The storyteller, a sage with a pointed hat and a long beard, as a keyed canvas."""
    c = Canvas(110, 100)
    c.ellipse(55, 112, 42, 44, "V")  # robe over the shoulders
    c.ellipse(48, 104, 30, 30, "L", dither=lambda px, py: (px + py) % 2 == 0 and px < 40)
    c.rect(92, 20, 4, 80, "h")  # staff, with its knot
    c.rect(92, 20, 1, 80, "u")
    c.ellipse(94, 18, 5, 5, "h")
    c.ellipse(93, 17, 2, 2, "u")
    c.ellipse(88, 62, 5, 4, "U")  # the hand on the staff
    for i in range(36):  # hat
        half = i * 17 // 36
        c.hline(55 - half, 55 + half, i, "B")
        c.set(55 - half, i, "b")
        c.set(55 - half + 1, i, "b")
    c.rect(30, 36, 51, 5, "b")
    c.hline(30, 80, 36, "c")
    for sx, sy in ((51, 14), (60, 24), (46, 28)):
        c.set(sx, sy, "Y")
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            c.set(sx + dx, sy + dy, "y")
    c.ellipse(55, 51, 14, 11, "U")  # face
    c.ellipse(55, 57, 14, 5, "u", dither=lambda px, py: py > 58)
    c.ellipse(41, 52, 3, 4, "U")   # ears
    c.ellipse(69, 52, 3, 4, "U")
    c.rect(43, 44, 8, 3, "W")  # eyebrows and eyes
    c.rect(59, 44, 8, 3, "W")
    c.rect(46, 48, 3, 2, "D")
    c.rect(61, 48, 3, 2, "D")
    c.ellipse(55, 53, 3, 3, "u")  # nose
    c.set(54, 52, "U")
    for i in range(50):  # beard, tapering in waves
        half = 17 - i * 14 // 50 + (1 if (i // 4) % 2 else 0)
        c.hline(55 - half, 55 + half, 56 + i, "W")
        c.set(55 - half, 56 + i, "w")
        c.set(55 + half, 56 + i, "s")
        for wave in range(55 - half + 3, 55 + half - 2, 6):
            c.set(wave + (i // 3) % 2, 56 + i, "w")
    c.rect(47, 56, 17, 3, "W")  # moustache
    c.set(46, 58, "w")
    c.set(64, 58, "w")
    c.rect(52, 59, 7, 1, "H")
    c.outline("D")
    return c


def storyPage():
    c = Canvas(W, H, "h")
    brickWall(c, 0, 0, W, 170, "h", "u", "H", 20, 10)
    c.rect(0, 170, W, H - 170, "H")
    for y in range(174, H, 6):
        c.hline(0, W - 1, y, "h")
    # The speech panel that holds the text from (50, 50).
    c.rect(36, 36, 262, 130, "D")
    c.rect(38, 38, 258, 126, "E")
    c.frame(40, 40, 254, 122, "U")
    for i in range(14):  # its tail down to the old man
        c.hline(76 - i // 2, 84 - i, 164 + i, "E")
        c.set(76 - i // 2 - 1, 164 + i, "D")
        c.set(84 - i + 1, 164 + i, "D")
    c.blit(oldMan(), 4, 151)
    # A stool for the fairy, who stands at (240, 175).
    c.ellipse(249, 200, 14, 4, "R")
    c.ellipse(249, 199, 12, 3, "r")
    c.set(243, 199, "E")
    c.set(254, 200, "E")
    c.rect(246, 203, 7, 14, "E")
    c.frame(246, 203, 7, 14, "U")
    return c


def sdlPowered():
    c = Canvas(W, H, "D")
    c.vgradient(0, 140, W, 100, ["D", "N"])
    paintText(c, "powered by", (W - textWidth("powered by")) // 2, 62, "s")
    big = "SDL"
    tw = textWidth(big, 6)
    paintText(c, big, (W - tw) // 2, 84, "C", 6, shadow="B", shade="c")
    line = "Simple DirectMedia Layer"
    paintText(c, line, (W - textWidth(line)) // 2, 154, "w")
    return c


def harrowdane():
    c = Canvas(W, H, "D")
    c.vgradient(0, 150, W, 90, ["D", "N"])
    # The emblem: a gold diamond holding an H laid in blocks.
    cx, cy, r = 160, 72, 46
    for y in range(cy - r, cy + r + 1):
        half = r - abs(y - cy)
        c.hline(cx - half, cx + half, y, "y")
        if half > 3:
            c.hline(cx - half + 3, cx + half - 3, y, "P")
        if half > 5:
            c.hline(cx - half + 5, cx + half - 5, y, "N")
    for bx, by in [(0, 0), (0, 1), (0, 2), (0, 3), (0, 4), (1, 2), (2, 2), (3, 0), (3, 1), (3, 2), (3, 3), (3, 4)]:
        miniBlock(c, cx - 18 + bx * 9, cy - 22 + by * 9, 9, 3 if bx in (0, 3) else 2)
    name = "HARROWDANE"
    tw = textWidth(name, 3)
    paintText(c, name, (W - tw) // 2, 132, "Y", 3, shadow="M", outline="H", shade="y", bold=True)
    c.hline((W - tw) // 2, (W + tw) // 2, 166, "O")
    paintText(c, "games", (W - textWidth("games")) // 2, 172, "L")
    return c
