#!/usr/bin/python3
"""Renders a contact sheet of every picture, of mock screens and of the real screens.

One command, from the repository root, after a build and its end-to-end test (which writes the
real screens to build/screenshots):

    tools/contact_sheet.py sheet.png build/game

Usage: contact_sheet.py OUTPNG [RUNDIR] [--screens DIR | --no-screens]

Pictures are read from RUNDIR (graphics/ and font.ttf); without RUNDIR they are built afresh
into a temporary directory. The sheet shows every picture at twice its size with its name,
then each screen composed at the positions the game draws at (title with its cursor stops,
overworld walks, puzzle room, stage clear, story page, password grid, room select, options,
credits), also at twice the size, texts set with the game's font at 25 pixels; last come the
real screens the game drew headless: every PNG of DIR (default build/screenshots when it
exists; the end-to-end test writes them, e.g. cd build/game && SDL_VIDEODRIVER=dummy
SDL_AUDIODRIVER=dummy ../tests/test_e2e).
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_levels  # noqa: E402

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)
SHEET_W = 1940
INK, LABEL = (29, 27, 46), (255, 244, 220)


class Screens:
    """Mock screens drawn from the pictures with the game's drawing rules."""

    def __init__(self, runDir):
        self.dir = os.path.join(runDir, "graphics")
        self.font = ImageFont.truetype(os.path.join(runDir, "font.ttf"), 25)
        self.cache = {}

    def pic(self, name):
        if name not in self.cache:
            self.cache[name] = Image.open(os.path.join(self.dir, name)).convert("RGB")
        return self.cache[name]

    def keyed(self, name, box=None):
        image = self.pic(name) if box is None else self.pic(name).crop(box)
        mask = Image.eval(image.convert("RGB"), lambda v: v)
        alpha = Image.new("L", image.size, 255)
        px, ax = mask.load(), alpha.load()
        for y in range(image.size[1]):
            for x in range(image.size[0]):
                if px[x, y] == (255, 0, 255):
                    ax[x, y] = 0
        return image, alpha

    def blitKeyed(self, screen, name, x, y, box=None, opacity=255):
        image, alpha = self.keyed(name, box)
        if opacity < 255:
            alpha = alpha.point(lambda a: opacity if a else 0)
        screen.paste(image, (x, y), alpha)

    def text(self, screen, text, x, y, colour=(0, 0, 0), underline=False, gap=0):
        draw = ImageDraw.Draw(screen)
        draw.fontmode = "1"
        skip = sum(self.font.getmetrics()) + 2 + gap
        for i, line in enumerate(text.split("\n")):
            if line:
                draw.text((x, y + i * skip), line, font=self.font, fill=colour)
                if underline:
                    width = int(self.font.getlength(line))
                    draw.line([(x, y + i * skip + 11), (x + width - 2, y + i * skip + 11)], fill=colour)

    def base(self, name):
        return self.pic(name).copy()

    def title(self, selection):
        s = self.base("title.png")
        self.blitKeyed(s, "titleselector.png", 71, [66, 100, 136, 175][selection - 1])
        return s

    def overworld(self, figureX, frame, bridgeColumns, shipX, giftY=None, room=11):
        s = self.base("betweenstage.png")
        for name, x, y in (("kol-cloud.png", 259, 15), ("kol-smallcloud.png", 185, 45),
                           ("kol-cloud.png", 134, 7), ("kol-smallcloud.png", 50, 50)):
            self.blitKeyed(s, name, x, y)
        bridge = self.pic("bridge.png")
        if bridgeColumns:
            self.blitKeyed(s, "bridge.png", 111, 188, (0, 0, min(bridgeColumns, bridge.size[0]), bridge.size[1]))
        self.figure(s, figureX, 167, frame)
        if giftY is None:
            self.blitKeyed(s, "kol-fairy.png", 172, 160, (0, 0, 18, 22))
        else:
            block = self.pic("stageblock9.png")
            self.blitKeyed(s, "stageblock9.png", 160 - block.size[0] // 2, giftY)
        password = "WAVE"
        width = int(self.font.getlength(password))
        if 160 - width // 2 < shipX:
            self.text(s, password, 160 - width // 2, 25, (25, 50, 50))
        self.blitKeyed(s, "spaceship.png", shipX, 28)
        self.text(s, "%02d" % room, 31, 102)
        self.text(s, "%02d" % (room + 1), 270, 102)
        return s

    def figure(self, s, x, y, frame):
        self.blitKeyed(s, "kol-shadow.png", x + 1, y + 26, opacity=128)
        self.blitKeyed(s, "kol-player.png", x, y, (23 * frame, 0, 23 * frame + 23, 28))

    def firstWalk(self):
        s = self.base("betweenstagelevel1.png")
        self.text(s, "01", 270, 105)
        for name, x, y in (("kol-cloud.png", 259, 15), ("kol-smallcloud.png", 185, 45),
                           ("kol-cloud.png", 134, 7), ("kol-smallcloud.png", 50, 50)):
            self.blitKeyed(s, name, x, y)
        self.figure(s, 267, 162, 16)
        return s

    def puzzle(self, cleared=False):
        s = self.base("roombackground.png")
        self.text(s, "Room Number: 12", 30, 0, (255, 255, 255))
        self.text(s, "Time: 00:03:25", 175, 0, (255, 255, 255))
        cells = {}
        left, top, w, h = 4, 3, 12, 7
        # A rectangular frame, its tiles chosen by the level generator's rule.
        rows = ["".join("#" if (x in (left - 1, left + w) and top - 1 <= y <= top + h) or
                        (y in (top - 1, top + h) and left - 1 <= x <= left + w) else
                        (":" if left <= x < left + w and top <= y < top + h else ".")
                        for x in range(20)) for y in range(16)]
        values = make_levels.cell_values(rows)
        for x in range(20):
            for y in range(16):
                if values[x][y] < 0:
                    cells[(x, y)] = values[x][y]
        pieces = [(1, [(0, 0), (1, 0), (2, 0), (0, 1), (0, 2)]), (2, [(3, 0), (4, 0), (5, 0), (6, 0), (4, 1)]),
                  (3, [(1, 1), (2, 1), (3, 1), (1, 2), (2, 2)]), (4, [(7, 0), (8, 0), (7, 1), (6, 1), (5, 1)]),
                  (5, [(9, 0), (10, 0), (11, 0), (9, 1), (8, 1)]), (6, [(0, 3), (0, 4), (0, 5), (0, 6), (1, 6)]),
                  (7, [(10, 1), (11, 1), (11, 2), (11, 3), (11, 4)]), (8, [(1, 3), (1, 4), (2, 3), (3, 3), (3, 2)]),
                  (9, [(4, 2), (5, 2), (6, 2), (5, 3), (5, 4)]), (10, [(1, 5), (2, 5), (2, 4), (3, 4), (4, 4)]),
                  (11, [(7, 2), (8, 2), (9, 2), (10, 2), (8, 3)]), (12, [(2, 6), (3, 6), (4, 6), (3, 5), (4, 5)])]
        placed = pieces if cleared else pieces[:9]
        for number, blocks in placed:
            for bx, by in blocks:
                cells[(left + bx, top + by)] = number
        if not cleared:
            for bx, by in [(0, 0), (1, 0), (1, 1), (2, 1), (1, 2)]:
                cells[(15 + bx, 11 + by)] = 13
            for bx, by in [(0, 0), (0, 1), (1, 1), (2, 1), (3, 1)]:
                cells[(1 + bx, 12 + by)] = 10
        for (x, y), v in sorted(cells.items(), reverse=True):
            px, py = 40 + 12 * x, 34 + 12 * y
            if v > 0:
                s.paste(self.pic("block%d.png" % v), (px, py))
            else:
                self.blitKeyed(s, "border%d.png" % -v, px, py)
        if cleared:
            self.blitKeyed(s, "stageclearkader.png", 36, 109, opacity=225)
        else:
            self.blitKeyed(s, "hand.png", 40 + 12 * 16, 34 + 12 * 11)
        return s

    def story(self):
        s = self.base("oldman.png")
        self.blitKeyed(s, "kol-fairy.png", 240, 175, (0, 0, 18, 22))
        self.text(s, "Welcome to the world of\npentacove!\nIn level one we'll start with\n"
                     "simple three-block\ncombinations ...", 50, 50, gap=5)
        return s

    def password(self):
        s = self.base("paper.png")
        entry = "WA  "
        self.text(s, entry, 160 - int(self.font.getlength(entry)) // 2, 37)
        rows = ["ABCDEFG", "HIJKLMN", "OPQRSTU", "VWXYZ"]
        for r, row in enumerate(rows):
            for c, letter in enumerate(row):
                self.text(s, letter, 50 + 35 * c, 75 + 35 * r)
        self.blitKeyed(s, "select.png", 50 + 36 * 6, 75 + 36 * 2)
        return s

    def roomSelect(self):
        s = self.base("paper.png")
        self.text(s, "ROOM SELECT", 160 - int(self.font.getlength("ROOM SELECT")) // 2, 20)
        for i in range(36):
            self.text(s, "Room %d" % (i + 1), 50 + 82 * (i % 3), 40 + 14 * (i // 3))
        self.blitKeyed(s, "select.png", 102 + 82 * 2, 42 + 14 * 11)
        return s

    def options(self):
        s = self.base("paper.png")
        self.text(s, "OPTIONS", 135, 20, underline=True)
        for i, line in enumerate(["SOUND: ON", "MUSIC: OFF", "VOLUME: 93%"]):
            self.text(s, line, 125, 40 + 20 * i)
        self.blitKeyed(s, "optionsselect.png", 100, 62)
        return s

    def credits(self):
        s = self.base("paper.png")
        self.text(s, "CREDITS", 128, 20, underline=True)
        self.text(s, creditsText(), 30, 40)
        return s


def creditsText():
    """The credits text as the game has it, read from its source when it is there."""
    path = os.path.join(ROOT, "src", "app", "CreditsScreen.cpp")
    if os.path.exists(path):
        source = open(path, encoding="utf-8").read()
        match = re.search(r"creditsText\s*=\s*((?:\s*\"(?:[^\"\\]|\\.)*\")+)", source)
        if match:
            parts = re.findall(r"\"((?:[^\"\\]|\\.)*)\"", match.group(1))
            return "".join(parts).replace("\\n", "\n").replace("\\'", "'")
    return "\n".join("Credits line %d of the game" % i for i in range(1, 11))


def mockScreens(runDir):
    m = Screens(runDir)
    return [
        ("title, cursor on NEW GAME", m.title(1)), ("title, cursor on PASSWORD", m.title(2)),
        ("title, cursor on OPTIONS", m.title(3)), ("title, cursor on CREDITS", m.title(4)),
        ("overworld: bridge unrolling", m.overworld(99, 3, 30, 60)),
        ("overworld: the gift falls", m.overworld(150, 14, 80, 200, giftY=90)),
        ("overworld: at the right door", m.overworld(267, 0, 80, 352, room=11)),
        ("overworld: climbing in (left)", m.overworld(30, 17, 80, 352, room=11)),
        ("first walk", m.firstWalk()), ("puzzle room", m.puzzle()), ("stage clear", m.puzzle(True)),
        ("story page", m.story()), ("password grid", m.password()), ("room select", m.roomSelect()),
        ("options", m.options()), ("credits", m.credits()),
    ]


def pictures(runDir):
    directory = os.path.join(runDir, "graphics")
    def order(name):
        number = re.search(r"\d+", name)
        return (re.sub(r"\d+", "", name), int(number.group()) if number else 0)
    return [(name, Image.open(os.path.join(directory, name)).convert("RGB"))
            for name in sorted(os.listdir(directory), key=order) if name.endswith(".png")]


def layOut(items, labelFont, scale, background):
    """Rows of labelled, scaled images; returns one picture."""
    placed, x, y, rowHeight = [], 10, 10, 0
    for label, image in items:
        w, h = image.size[0] * scale, image.size[1] * scale
        if x + w > SHEET_W - 10:
            x, y, rowHeight = 10, y + rowHeight + 30, 0
        placed.append((label, image.resize((w, h), Image.NEAREST), x, y))
        x += max(w, int(labelFont.getlength(label))) + 14
        rowHeight = max(rowHeight, h)
    sheet = Image.new("RGB", (SHEET_W, y + rowHeight + 40), background)
    draw = ImageDraw.Draw(sheet)
    draw.fontmode = "1"
    for label, image, x, y in placed:
        sheet.paste(image, (x, y + 16))
        draw.text((x, y), label, font=labelFont, fill=LABEL)
    return sheet


def screenshots(directory):
    """The real screens in DIR, in name order, labelled with their file names."""
    if not directory or not os.path.isdir(directory):
        return []
    return [(name[:-4], Image.open(os.path.join(directory, name)).convert("RGB"))
            for name in sorted(os.listdir(directory)) if name.endswith(".png")]


def arguments():
    parser = argparse.ArgumentParser(description="Contact sheet of every picture and screen.")
    parser.add_argument("out", metavar="OUTPNG")
    parser.add_argument("runDir", metavar="RUNDIR", nargs="?",
                        help="run directory with graphics/ and font.ttf (default: build afresh)")
    parser.add_argument("--screens", metavar="DIR", default=os.path.join(ROOT, "build", "screenshots"),
                        help="real screen renders to add (default: build/screenshots if present)")
    parser.add_argument("--no-screens", dest="screens", action="store_const", const=None,
                        help="leave the real screens out")
    return parser.parse_args()


def main():
    args = arguments()
    if args.screens and not os.path.isdir(args.screens) and "--screens" in sys.argv:
        sys.exit("contact_sheet.py: no screenshots folder %s" % args.screens)
    with tempfile.TemporaryDirectory() as scratch:
        runDir = args.runDir or scratch
        if not args.runDir:
            for tool in ("make_graphics.py", "make_font.py"):
                subprocess.run([sys.executable, os.path.join(TOOLS, tool), runDir], check=True)
        labelFont = ImageFont.truetype(os.path.join(runDir, "font.ttf"), 25)
        # Pictures on a mid grey so keyed magenta stands out from both dark and light art.
        parts = [layOut(pictures(runDir), labelFont, 2, (96, 96, 112)),
                 layOut(mockScreens(runDir), labelFont, 2, INK)]
        real = screenshots(args.screens)
        if real:
            parts.append(layOut([("real: " + label, image) for label, image in real],
                                labelFont, 2, (44, 40, 70)))
        sheet = Image.new("RGB", (SHEET_W, sum(part.size[1] for part in parts)), INK)
        y = 0
        for part in parts:
            sheet.paste(part, (0, y))
            y += part.size[1]
        sheet.save(args.out, format="PNG")


if __name__ == "__main__":
    main()
