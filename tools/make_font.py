#!/usr/bin/python3
"""Builds font.ttf, the game's TrueType pixel font, from the glyph bitmaps in content/font/.

Usage: make_font.py RUNDIR  (writes RUNDIR/font.ttf)

Every ink pixel becomes a square of units_per_pixel font units, so at 25 pixels per em
(the game opens the font at 25 points) each font pixel is exactly one screen pixel and
every outline edge lies on the pixel grid: solid rendering is crisp, with no hinting.
Runs of pixels are merged into rectangles to keep the outlines small. The output is the
same byte for byte on every run (fixed timestamps, sorted tables).
"""
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import content_font_glyphs  # noqa: E402

FAMILY = "Pentacove Pixel"
# 2024-01-01 in seconds since 1904-01-01, the TrueType epoch; fixed for reproducible bytes.
TIMESTAMP = 3786825600


def glyphName(char):
    return "uni%04X" % ord(char)


def rectangles(pixels):
    """Splits a set of (x, row) pixels into rectangles (x0, row0, x1, row1), end exclusive.

    Horizontal runs first, then runs with the same span in consecutive rows are stacked."""
    runs = {}
    for row in sorted({r for _, r in pixels}):
        xs = sorted(x for x, r in pixels if r == row)
        start = prev = xs[0]
        for x in xs[1:] + [None]:
            if x is not None and x == prev + 1:
                prev = x
                continue
            runs.setdefault((start, prev + 1), []).append(row)
            if x is not None:
                start = prev = x
    rects = []
    for (x0, x1), rows in sorted(runs.items()):
        top = bottom = rows[0]
        for row in rows[1:] + [None]:
            if row is not None and row == bottom + 1:
                bottom = row
                continue
            rects.append((x0, top, x1, bottom + 1))
            if row is not None:
                top = bottom = row
    return sorted(rects, key=lambda r: (r[1], r[0]))


def drawGlyph(glyph, unit):
    """TrueType outline of a glyph: one clockwise square contour per rectangle."""
    pen = TTGlyphPen(None)
    for x0, r0, x1, r1 in rectangles(glyph.pixels):
        # Row 8 sits on the baseline, so the pixel row r spans (8 - r) to (9 - r) pixels up.
        left, right = x0 * unit, x1 * unit
        top, bottom = (9 - r0) * unit, (9 - r1) * unit
        pen.moveTo((left, bottom))
        pen.lineTo((left, top))
        pen.lineTo((right, top))
        pen.lineTo((right, bottom))
        pen.closePath()
    return pen.glyph()


def notdefGlyph(unit):
    pen = TTGlyphPen(None)
    outer = [(0, 0), (0, 9), (5, 9), (5, 0)]
    inner = [(1, 1), (4, 1), (4, 8), (1, 8)]
    for contour in (outer, inner):
        pen.moveTo((contour[0][0] * unit, contour[0][1] * unit))
        for x, y in contour[1:]:
            pen.lineTo((x * unit, y * unit))
        pen.closePath()
    return pen.glyph()


def buildFont(glyphs, metrics):
    unit = metrics["units_per_pixel"]
    spacing = metrics["letter_spacing"]
    ascent, descent = metrics["ascent"] * unit, metrics["descent"] * unit
    chars = sorted(glyphs)
    order = [".notdef"] + [glyphName(c) for c in chars]

    fb = FontBuilder(unitsPerEm=unit * 25, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({ord(c): glyphName(c) for c in chars})
    outlines = {".notdef": notdefGlyph(unit)}
    advances = {".notdef": (6 * unit, 0)}
    for c in chars:
        outlines[glyphName(c)] = drawGlyph(glyphs[c], unit)
        advances[glyphName(c)] = ((glyphs[c].width + spacing) * unit, 0)
    fb.setupGlyf(outlines)
    # Left side bearings follow the outlines (xMin); fontTools recomputes them from glyf.
    glyf = fb.font["glyf"]
    fb.setupHorizontalMetrics(
        {name: (adv, getattr(glyf[name], "xMin", 0)) for name, (adv, _) in advances.items()})
    fb.setupHorizontalHeader(ascent=ascent, descent=-descent, lineGap=metrics["line_gap"] * unit)
    fb.setupNameTable({"familyName": FAMILY, "styleName": "Regular",
                       "uniqueFontIdentifier": FAMILY + " Regular",
                       "fullName": FAMILY + " Regular", "psName": "PentacovePixel-Regular",
                       "version": "Version 1.000"})
    fb.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent,
                sTypoLineGap=metrics["line_gap"] * unit, usWinAscent=ascent, usWinDescent=descent,
                achVendID="PNTC", fsType=0)
    fb.setupPost(underlinePosition=metrics["underline_position"] * unit,
                 underlineThickness=metrics["underline_thickness"] * unit)
    fb.setupHead(unitsPerEm=unit * 25, created=TIMESTAMP, modified=TIMESTAMP)
    return fb.font


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_font.py RUNDIR")
    runDir = sys.argv[1]
    os.makedirs(runDir, exist_ok=True)
    font = buildFont(content_font_glyphs.readGlyphs(), content_font_glyphs.readMetrics())
    target = os.path.join(runDir, "font.ttf")
    font.save(target + ".tmp")
    os.replace(target + ".tmp", target)


if __name__ == "__main__":
    main()
