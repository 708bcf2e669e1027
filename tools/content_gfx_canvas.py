"""Drawing helpers for the picture generator: the palette, a canvas, pixel maps and lettering.

Every colour is named by its one-character palette code (content/graphics/palette.txt);
'.' is the transparent magenta of keyed pictures. The canvas refuses any other colour, so
every picture keeps to the one palette.
"""
import os

from PIL import Image

import content_font_glyphs

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GFX_DIR = os.path.join(ROOT, "content", "graphics")
MAGENTA = (255, 0, 255)
BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def readPalette(path=os.path.join(GFX_DIR, "palette.txt")):
    palette = {}
    with open(path, encoding="ascii") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                code, hexColour = line.split()[:2]
                palette[code] = tuple(int(hexColour[i:i + 2], 16) for i in (0, 2, 4))
    if MAGENTA in palette.values():
        raise ValueError("magenta is the transparent colour, not a palette colour")
    return palette


PALETTE = readPalette()
GLYPHS = content_font_glyphs.readGlyphs()


def rgb(code):
    return MAGENTA if code == "." else PALETTE[code]


def readPixelMaps(path):
    """Reads 'map NAME' blocks of rows; lines starting with ';' are comments."""
    maps, name = {}, None
    with open(path, encoding="ascii") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if line.startswith("map "):
                name = line[4:].strip()
                maps[name] = []
            elif line.startswith(";"):
                continue
            elif name is not None and line.strip():
                maps[name].append(line.strip())
    for key, rows in maps.items():
        if len({len(r) for r in rows}) != 1:
            raise ValueError("pixel map %s has ragged rows" % key)
    return maps


class Canvas:
    """An RGB picture drawn with palette codes; keyed canvases start transparent."""

    def __init__(self, width, height, fill="."):
        self.width, self.height = width, height
        self.image = Image.new("RGB", (width, height), rgb(fill))
        self.px = self.image.load()

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def set(self, x, y, code):
        if self.inside(x, y):
            self.px[x, y] = rgb(code)

    def get(self, x, y):
        return self.px[x, y]

    def isClear(self, x, y):
        return self.px[x, y] == MAGENTA

    def rect(self, x, y, w, h, code):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, code)

    def frame(self, x, y, w, h, code):
        self.rect(x, y, w, 1, code)
        self.rect(x, y + h - 1, w, 1, code)
        self.rect(x, y, 1, h, code)
        self.rect(x + w - 1, y, 1, h, code)

    def hline(self, x0, x1, y, code):
        self.rect(min(x0, x1), y, abs(x1 - x0) + 1, 1, code)

    def vline(self, x, y0, y1, code):
        self.rect(x, min(y0, y1), 1, abs(y1 - y0) + 1, code)

    def line(self, x0, y0, x1, y1, code):
        """Bresenham line, end points included."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, code)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def ellipse(self, cx, cy, rx, ry, code, dither=None):
        """Filled ellipse centred on the pixel centre (cx, cy); cx, cy may be halves."""
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                dx, dy = (x - cx) / (rx + 0.5), (y - cy) / (ry + 0.5)
                if dx * dx + dy * dy <= 1.0 and (dither is None or dither(x, y)):
                    self.set(x, y, code)

    def ditherRect(self, x, y, w, h, under, over, level):
        """Fills with `under`, then `over` on the ordered-dither cells below level (0..16)."""
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, over if BAYER4[yy % 4][xx % 4] < level else under)

    def vgradient(self, x, y, w, h, codes):
        """Vertical blend through a list of colours, dithered between neighbours."""
        steps = len(codes) - 1
        for yy in range(h):
            t = yy * steps / max(1, h - 1)
            i = min(int(t), steps - 1)
            level = int((t - i) * 16 + 0.5)
            for xx in range(w):
                px, py = x + xx, y + yy
                code = codes[i + 1] if BAYER4[py % 4][px % 4] < level else codes[i]
                self.set(px, py, code)

    def paste(self, rows, x, y, flip=False, recolour=None):
        """Draws a pixel map; '.' leaves the canvas as it is."""
        for j, row in enumerate(rows):
            cells = row[::-1] if flip else row
            for i, code in enumerate(cells):
                if code != ".":
                    self.set(x + i, y + j, recolour.get(code, code) if recolour else code)

    def blit(self, other, x, y):
        """Copies another canvas; its transparent pixels leave this one as it is."""
        for j in range(other.height):
            for i in range(other.width):
                if not other.isClear(i, j) and self.inside(x + i, y + j):
                    self.px[x + i, y + j] = other.px[i, j]

    def outline(self, code, diagonal=False):
        """Rings every drawn shape with a one-pixel outline on its transparent neighbours."""
        around = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            around += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
        marks = [(x, y) for y in range(self.height) for x in range(self.width)
                 if self.isClear(x, y) and any(
                     self.inside(x + dx, y + dy) and not self.isClear(x + dx, y + dy)
                     for dx, dy in around)]
        for x, y in marks:
            self.set(x, y, code)

    def save(self, path):
        self.image.save(path, format="PNG", optimize=False)


def textWidth(text, scale=1):
    width = sum((GLYPHS[c].width + 1) * scale for c in text)
    return width - scale if text else 0


def paintText(canvas, text, x, y, code, scale=1, shadow=None, outline=None, shade=None, bold=False):
    """Letters of the game's font; (x, y) is the top-left of the capitals.

    `shadow` draws a copy one scaled pixel down-right, `outline` rings the letters,
    `shade` colours the lower half of each capital (a two-tone fill), `bold` thickens the
    strokes by one screen pixel to the right."""
    cells = []
    pen = x
    for c in text:
        glyph = GLYPHS[c]
        for gx, row in glyph.pixels:
            cells.append((pen + gx * scale, y + row * scale, row))
        pen += (glyph.width + 1) * scale
    def fill(dx, dy, colourOf):
        for cx, cy, row in cells:
            canvas.rect(cx + dx, cy + dy, scale + (1 if bold else 0), scale, colourOf(row))
    ring = [(-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (1, 1), (-1, 1), (1, -1)]
    if shadow:
        if outline:
            for dx, dy in ring:
                fill(scale + dx, scale + dy, lambda row: outline)
        fill(scale, scale, lambda row: shadow)
    if outline:
        for dx, dy in ring:
            fill(dx, dy, lambda row: outline)
    fill(0, 0, lambda row: shade if shade and row >= 5 else code)
    return pen - scale
