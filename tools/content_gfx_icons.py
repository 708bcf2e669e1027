"""The desktop icons: the plus-shaped five-block piece of the puzzle rooms, with the hand.

Each small size is drawn for its own grid (blocks of 5 pixels at 16, of 10 with a small hand
at 32, the game's own 12-pixel blocks and hand at 48); the large sizes repeat the 32-pixel
icon's pixels 2, 4 and 8 times, so every size stays crisp pixel art."""
import os

from PIL import Image

from content_gfx_canvas import GFX_DIR, MAGENTA, Canvas, readPixelMaps
from content_gfx_tiles import BLOCK_COLOURS, bevel, block, hand

ICON_MAPS = readPixelMaps(os.path.join(GFX_DIR, "icons.txt"))
PIECE = [(1, 0), (0, 1), (1, 1), (2, 1), (1, 2)]  # the plus: cells of a 3x3 square
COLOUR = 2  # the orange blocks
SIZES = (16, 32, 48, 64, 128, 256)


def smallBlock(c, x, y, size):
    fill, light, dark, mark = BLOCK_COLOURS[COLOUR]
    bevel(c, x, y, size, fill, light, dark)
    middle = size // 2 - (1 if size > 6 else 0)
    markSize = 2 if size > 6 else 1
    c.rect(x + middle, y + middle, markSize, markSize, mark)


def icon16():
    c = Canvas(16, 16)
    for col, row in PIECE:
        smallBlock(c, 1 + 5 * col, 1 + 5 * row, 5)
    return c


def icon32():
    c = Canvas(32, 32)
    for col, row in PIECE:
        smallBlock(c, 1 + 10 * col, 1 + 10 * row, 10)
    c.paste(ICON_MAPS["iconhand32"], 21, 21)
    return c


def icon48():
    c = Canvas(48, 48)
    tile = block(COLOUR)
    for col, row in PIECE:
        c.blit(tile, 2 + 12 * col, 2 + 12 * row)
    c.blit(hand(), 31, 31)
    return c


def scaled(canvas, factor):
    return canvas.image.resize((canvas.width * factor, canvas.height * factor), Image.NEAREST)


def icons():
    """(size, RGBA picture) for every size; magenta becomes fully transparent."""
    small = {16: icon16().image, 32: icon32().image, 48: icon48().image}
    large = {size: scaled(icon32(), size // 32) for size in (64, 128, 256)}
    result = []
    for size in SIZES:
        rgba = (small.get(size) or large[size]).convert("RGBA")
        rgba.putdata([(0, 0, 0, 0) if p[:3] == MAGENTA else p for p in rgba.getdata()])
        result.append((size, rgba))
    return result
