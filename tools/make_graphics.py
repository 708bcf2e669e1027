#!/usr/bin/python3
"""Builds every picture of the game from content/graphics/ into RUNDIR/graphics/*.png.

Usage: make_graphics.py RUNDIR

The desktop icons go to RUNDIR/icons/pentacove-SIZE.png (content_gfx_icons).

Small pictures come from pixel maps and tile recipes (content_gfx_tiles, content_gfx_figures),
the 320x240 ones from scene recipes (content_gfx_scenes); all use the one palette of
content/graphics/palette.txt. Keyed pictures use magenta (255, 0, 255) for their transparent
pixels; plain pictures contain no magenta at all. The PNGs are written without metadata, so
two builds give the same bytes.
"""
import os
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import content_gfx_figures as figures  # noqa: E402
import content_gfx_icons as icons  # noqa: E402
import content_gfx_scenes as scenes  # noqa: E402
import content_gfx_tiles as tiles  # noqa: E402
from content_gfx_canvas import MAGENTA, PALETTE  # noqa: E402


def pictures():
    """Every picture: (file name, recipe, keyed with magenta)."""
    table = [("block%d.png" % n, lambda n=n: tiles.block(n), False) for n in range(1, 14)]
    table += [("border%d.png" % n, lambda n=n: tiles.border(n), True) for n in range(1, 8)]
    table += [("stageblock%d.png" % n, lambda n=n: tiles.stageBlock(n), True)
              for n in range(1, 11)]
    table += [
        ("roombackground.png", scenes.roomBackground, False),
        ("stageclearkader.png", tiles.stageClearBanner, True),
        ("hand.png", tiles.hand, True),
        ("bridge.png", tiles.bridge, True),
        ("betweenstage.png", lambda: scenes.overworld(False), False),
        ("betweenstagelevel1.png", lambda: scenes.overworld(True), False),
        ("kol-player.png", figures.playerSheet, True),
        ("kol-shadow.png", tiles.shadow, True),
        ("kol-cloud.png", tiles.bigCloud, True),
        ("kol-smallcloud.png", tiles.smallCloud, True),
        ("spaceship.png", tiles.spaceship, True),
        ("kol-fairy.png", figures.fairySheet, True),
        ("title.png", scenes.title, False),
        ("titleselector.png", tiles.titleSelector, True),
        ("optionsselect.png", tiles.optionsSelector, True),
        ("select.png", tiles.letterSelector, True),
        ("paper.png", scenes.paper, False),
        ("oldman.png", scenes.storyPage, False),
        ("sdlpowered.png", scenes.sdlPowered, False),
        ("harrowdane.png", scenes.harrowdane, False),
    ]
    return table


def check(name, canvas, keyed):
    allowed = set(PALETTE.values()) | ({MAGENTA} if keyed else set())
    colours = {colour for _, colour in canvas.image.getcolors(1 << 16)}
    stray = colours - allowed
    if stray:
        raise ValueError("%s uses colours outside the palette: %s" % (name, sorted(stray)))


def indexed(image, keyed):
    """The picture with an exact palette of its own colours (at most the game's 32).

    Pictures are blitted every frame in the format they were loaded in; from 8-bit indices the
    blit to the 16-bit screen is a table lookup instead of a colour conversion per pixel. A keyed
    picture always carries magenta in its palette, so that keying it finds exactly magenta and
    never the entry nearest to it."""
    colours = {colour for _, colour in image.getcolors(256)}
    if keyed:
        colours.add(MAGENTA)
    colours = sorted(colours)
    index = {colour: i for i, colour in enumerate(colours)}
    out = Image.new("P", image.size)
    out.putpalette([value for colour in colours for value in colour])
    out.putdata([index[pixel] for pixel in image.getdata()])
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_graphics.py RUNDIR")
    outDir = os.path.join(sys.argv[1], "graphics")
    os.makedirs(outDir, exist_ok=True)
    for name, recipe, keyed in pictures():
        canvas = recipe()
        check(name, canvas, keyed)
        target = os.path.join(outDir, name)
        indexed(canvas.image, keyed).save(target + ".tmp", format="PNG", optimize=False)
        os.replace(target + ".tmp", target)
    writeIcons(os.path.join(sys.argv[1], "icons"))


def writeIcons(outDir):
    """The desktop icons (RUNDIR/icons/pentacove-SIZE.png), true transparency, no magenta."""
    os.makedirs(outDir, exist_ok=True)
    for size, picture in icons.icons():
        target = os.path.join(outDir, "pentacove-%d.png" % size)
        picture.save(target + ".tmp", format="PNG", optimize=False)
        os.replace(target + ".tmp", target)


if __name__ == "__main__":
    main()
