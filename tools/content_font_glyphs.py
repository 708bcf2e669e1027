"""Reads the pixel font's glyph bitmaps and metrics from content/font/.

Shared by the font generator and the picture generator, which paints titles and
labels into pictures with the same letters the game writes with.
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT_DIR = os.path.join(ROOT, "content", "font")


class Glyph:
    """One character: its ink as (column, row) pixels, rows counted from the capital top."""

    def __init__(self, char, width, pixels):
        self.char = char
        self.width = width
        self.pixels = pixels  # set of (x, row); row 8 sits on the baseline


def readMetrics(path=os.path.join(FONT_DIR, "metrics.txt")):
    metrics = {}
    with open(path, encoding="ascii") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                name, value = line.split()
                metrics[name] = int(value)
    return metrics


def _finish(glyphs, char, top, rows):
    if char is None:
        return
    while rows and rows[-1] == "":
        rows.pop()
    width = max(len(r) for r in rows)
    if any(len(r) != width for r in rows):
        raise ValueError("glyph %r has ragged rows" % char)
    pixels = {(x, top + i) for i, r in enumerate(rows) for x, c in enumerate(r) if c == "#"}
    if char in glyphs:
        raise ValueError("glyph %r defined twice" % char)
    glyphs[char] = Glyph(char, width, pixels)


def readGlyphs(path=os.path.join(FONT_DIR, "glyphs.txt")):
    """Returns {character: Glyph} for every glyph of the file."""
    glyphs = {}
    char, top, rows = None, 0, []
    with open(path, encoding="ascii") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if line.startswith("char "):
                _finish(glyphs, char, top, rows)
                parts = line[5:].split(" ")
                char = " " if parts[0] == "space" else parts[0]
                top = int(parts[1]) if len(parts) > 1 and parts[1] else 0
                rows = []
            elif line.startswith("#") and char is None:
                continue
            elif char is not None and (line == "" or set(line) <= {"#", "."}):
                if line or rows:
                    rows.append(line)
    _finish(glyphs, char, top, rows)
    return glyphs
