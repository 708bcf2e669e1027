#!/usr/bin/python3
"""The page played by finger and by mouse in a headless Chromium, with the DevTools protocol's
real input events (Input.dispatchTouchEvent, Input.dispatchMouseEvent).

1. The on-screen controls, at device pixel ratios 1, 2 and 3, on a phone in portrait and
   landscape and on a desktop: hidden until the first touch; then every control named as the
   console names it, at least 44 CSS pixels, in the margins or below the picture and never over
   it; the d-pad takes its way from the finger's angle and slides between ways; a key hides
   them again.
2. A touch-only road: from the plate into room 1 by taps, the room solved by drags of the
   picture, a tap and the page's B button, a wrong move taken back by the page's Undo button,
   the d-pad held with A to carry a shape (several controls at once).
3. The same road by mouse alone: clicks, drags, right clicks and the room's own undo button.
Screenshots go to the output folder given (default build-web/test-touch)."""
import importlib.util
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
found = importlib.util.spec_from_file_location("test_web", os.path.join(HERE, "test-web.py"))
web = importlib.util.module_from_spec(found)
found.loader.exec_module(web)
Browser = web.Browser

NAMES = ["Up", "Down", "Left", "Right", "A", "B", "X", "Y", "Start", "Select", "Hint", "Help",
         "Undo"]
# The console's buttons (platform/Buttons.h) the page's named buttons press.
CONTROLS = """(() => Array.from(document.querySelectorAll('#touch button')).map(b => {
  const r = b.getBoundingClientRect();
  return {name: b.getAttribute('aria-label'), left: r.left, top: r.top, right: r.right,
          bottom: r.bottom, shown: !b.closest('[hidden]'), label: b.textContent}; }))()"""
CANVAS_RECT = """(() => { const r = window.pentacovePictureRect();
  return {left: r.left, top: r.top, right: r.left + r.width, bottom: r.top + r.height}; })()"""
SCREENS = [("phone-portrait", 390, 844, True), ("phone-landscape", 844, 390, True),
           ("desktop", 1000, 800, False)]


class Page:
    """The page in one device's shape; places are given in the game's 320x240 pixels."""

    def __init__(self, browser, url, width, height, ratio, mobile):
        self.browser = browser
        browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                     deviceScaleFactor=ratio, mobile=mobile)
        if mobile:
            browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        browser.call("Page.navigate", url=url)
        if not browser.wait_for("window.pentacoveReady === true", 60):
            raise AssertionError("the page did not get ready: %s" % browser.exceptions)

    def at(self, x, y):
        rect = self.browser.evaluate(CANVAS_RECT)
        return (rect["left"] + (x + 0.5) * (rect["right"] - rect["left"]) / 320,
                rect["top"] + (y + 0.5) * (rect["bottom"] - rect["top"]) / 240)

    def touch(self, kind, points):
        self.browser.call("Input.dispatchTouchEvent", type=kind,
                          touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in points])
        self.browser.pump(0.12)

    def tap(self, x, y):
        place = self.at(x, y)
        self.touch("touchStart", [(0, place)])
        self.touch("touchEnd", [])

    def drag(self, fromX, fromY, toX, toY):
        start, end = self.at(fromX, fromY), self.at(toX, toY)
        self.touch("touchStart", [(0, start)])
        for step in (1, 2, 3, 4):
            self.touch("touchMove", [(0, (start[0] + (end[0] - start[0]) * step / 4,
                                          start[1] + (end[1] - start[1]) * step / 4))])
        self.touch("touchEnd", [])

    def control(self, name):
        for control in self.browser.evaluate(CONTROLS):
            if control["name"] == name:
                return ((control["left"] + control["right"]) / 2,
                        (control["top"] + control["bottom"]) / 2)
        raise AssertionError("no control named " + name)

    def press_control(self, name):
        self.touch("touchStart", [(5, self.control(name))])
        self.touch("touchEnd", [])

    def mouse(self, kind, x, y, button="left"):
        cx, cy = self.at(x, y)
        self.browser.call("Input.dispatchMouseEvent", type=kind, x=cx, y=cy, button=button,
                          clickCount=1 if kind != "mouseMoved" else 0)
        self.browser.pump(0.1)

    def click(self, x, y, button="left"):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y, button)
        self.mouse("mouseReleased", x, y, button)

    def mouse_drag(self, fromX, fromY, toX, toY):
        self.mouse("mouseMoved", fromX, fromY)
        self.mouse("mousePressed", fromX, fromY)
        for step in (1, 2, 3, 4):
            self.mouse("mouseMoved", fromX + (toX - fromX) * step // 4,
                       fromY + (toY - fromY) * step // 4)
        self.mouse("mouseReleased", toX, toY)

    def cell_colour(self, column, row):
        return web.canvas(self.browser).getpixel((40 + 12 * column + 3, 34 + 12 * row + 3))


def cell(column, row):
    """The middle of a cell of the room's grid, in the game's pixels."""
    return 40 + 12 * column + 6, 34 + 12 * row + 6


def overlaps(a, b):
    return a["left"] < b["right"] and b["left"] < a["right"] and a["top"] < b["bottom"] and \
        b["top"] < a["bottom"]


def check_layout(page, name, width, height):
    controls = page.browser.evaluate(CONTROLS)
    names = sorted(c["name"] for c in controls)
    if names != sorted(NAMES):
        raise AssertionError(f"{name}: the controls are named {names}")
    picture = page.browser.evaluate(CANVAS_RECT)
    for control in controls:
        size = min(control["right"] - control["left"], control["bottom"] - control["top"])
        if not control["shown"] or size < 44:
            raise AssertionError(f"{name}: {control['name']} hidden or {size} px")
        if overlaps(control, picture):
            raise AssertionError(f"{name}: {control['name']} lies over the picture")
        if control["left"] < 0 or control["top"] < 0 or control["right"] > width or \
                control["bottom"] > height:
            raise AssertionError(f"{name}: {control['name']} is off the page")
    if width < height and min(c["top"] for c in controls) < picture["bottom"]:
        raise AssertionError(f"{name}: in portrait the controls stand below the picture")


HELD = "Array.from(document.querySelectorAll('#touch button.held')).map(b => b.getAttribute('aria-label')).sort()"


NO_GESTURES = """(() => { const canvas = document.getElementById('canvas');
  const menu = new MouseEvent('contextmenu', {bubbles: true, cancelable: true});
  canvas.dispatchEvent(menu);
  const style = getComputedStyle(document.body);
  return {touch: getComputedStyle(canvas).touchAction, select: style.userSelect,
          overscroll: getComputedStyle(document.documentElement).overscrollBehaviorY,
          menu: menu.defaultPrevented,
          zoom: document.querySelector('meta[name=viewport]').content}; })()"""


def check_no_gestures(page, name):
    """No long-press menu, pull-to-refresh, zoom or text selection on the page."""
    seen = page.browser.evaluate(NO_GESTURES)
    if seen["touch"] != "none" or seen["select"] != "none" or seen["overscroll"] != "none" or \
            not seen["menu"] or "user-scalable=no" not in seen["zoom"]:
        raise AssertionError(f"{name}: the page lets a gesture through: {seen}")


def check_dpad(page, name):
    """The d-pad takes the way from the finger's angle, sliding without lifting."""
    up, down = page.control("Up"), page.control("Down")
    middle = (up[0], (up[1] + down[1]) / 2)
    slide = [((40, -40), ["Right", "Up"]), ((-45, 0), ["Left"]), ((5, 50), ["Down"]),
             ((-38, 36), ["Down", "Left"]), ((2, -3), [])]
    for step, ((dx, dy), held) in enumerate(slide):
        page.touch("touchStart" if step == 0 else "touchMove",
                   [(3, (middle[0] + dx, middle[1] + dy))])
        if page.browser.evaluate(HELD) != held:
            raise AssertionError(f"{name}: the d-pad at {dx},{dy} held "
                                 f"{page.browser.evaluate(HELD)}")
    page.touch("touchEnd", [])


def test_layout(url, out):
    for ratio in (1, 2, 3):
        for name, width, height, mobile in SCREENS:
            browser = Browser()
            try:
                page = Page(browser, url, width, height, ratio, mobile)
                if browser.evaluate(CONTROLS)[0]["shown"]:
                    raise AssertionError(f"{name}: the controls show before a touch")
                if mobile:
                    page.touch("touchStart", [(0, (width / 2, height / 3))])
                    page.touch("touchEnd", [])
                    browser.pump(1.5)
                    check_layout(page, f"{name} at {ratio}x", width, height)
                    check_dpad(page, name)
                    check_no_gestures(page, name)
                    browser.screenshot(os.path.join(out, f"{name}-{ratio}x.png"))
                    web.press_key(browser, "x", "KeyX", 88)
                    browser.pump(0.3)
                    if any(c["shown"] for c in browser.evaluate(CONTROLS)):
                        raise AssertionError(f"{name}: a key did not hide the controls")
            finally:
                browser.close()
    print("controls: named, 44 px or more, beside or below the picture at 1x, 2x, 3x")


def wait_line(browser, line, seconds):
    web.wait_for_line(browser, line, seconds)
    if line not in web.game_lines(browser):
        raise AssertionError(f"the game never printed {line!r}: {browser.exceptions}")


def road_into_room_one(page, tap):
    """From the plate to room 1: the intro, the title's New game, the story, the walk."""
    browser = page.browser
    tap(160, 120)  # the plate
    browser.pump(1)
    tap(160, 120)  # ends the intro
    web.wait_for_picture(browser, web.desktop_shot("title"), 20, page.out, "title")
    tap(150, 73)  # New game
    for _ in range(15):
        if "Entered building" in " ".join(web.game_lines(browser)):
            break
        tap(285, 120)  # a story page, then the walk's building
        browser.pump(0.3)
    wait_line(browser, web.ROOM_1_LOADED, 20)
    browser.pump(1)
    tap(*cell(0, 15))  # closes the first-run help if it shows; nothing otherwise
    browser.pump(0.5)


def test_touch_road(url, out, width=390, height=844, ratio=3):
    browser = Browser()
    try:
        page = Page(browser, url, width, height, ratio, True)
        page.out = out
        road_into_room_one(page, page.tap)
        # The hand stands where a finger left it: the cells looked at are the bar's others.
        yellow, empty = page.cell_colour(13, 8), page.cell_colour(15, 1)
        # A finger holds the shape with its lowest block two rows above it: the bar goes to
        # rows 1 to 3 from a finger at row 5.
        page.drag(*cell(13, 6), *cell(15, 5))
        browser.pump(0.3)
        if page.cell_colour(15, 1) != yellow:
            raise AssertionError("the touch drag did not move the bar")
        page.press_control("Undo")
        browser.pump(0.3)
        if page.cell_colour(13, 8) != yellow or page.cell_colour(15, 1) != empty:
            raise AssertionError("the page's Undo did not take the drag back")
        browser.screenshot(os.path.join(out, "touch-room-1.png"))
        # The hand is back on the bar: A held and the d-pad's right held with it carry the bar
        # away to the right; A again puts it down there, and Undo takes that back too.
        right, a = page.control("Right"), page.control("A")
        page.touch("touchStart", [(2, a)])
        page.touch("touchStart", [(2, a), (1, right)])
        page.touch("touchEnd", [(2, a)])
        page.touch("touchEnd", [])
        page.press_control("A")
        browser.pump(0.3)
        if page.cell_colour(13, 8) == yellow:
            raise AssertionError("the d-pad held with A did not carry the bar")
        page.press_control("Undo")
        browser.pump(0.3)
        if page.cell_colour(13, 8) != yellow:
            raise AssertionError("Undo did not bring the bar back from the d-pad's move")
        page.drag(*cell(13, 6), *cell(8, 10))  # the bar into column 8, rows 6 to 8
        page.drag(*cell(9, 2), *cell(10, 10))  # the red L into the lower right
        page.tap(*cell(5, 6))  # the orange L taken up by its top block
        page.press_control("B")
        page.press_control("B")
        page.tap(*cell(9, 9))  # down in the top right: its lowest row two above the finger
        wait_line(browser, "Game Ended", 10)
        browser.pump(1)
        browser.screenshot(os.path.join(out, "touch-solved.png"))
    finally:
        browser.close()
    print(f"touch road: into room 1 and through it by taps, drags and the page's buttons "
          f"({width}x{height} at {ratio}x)")


def test_mouse_road(url, out, ratio=1):
    browser = Browser()
    try:
        page = Page(browser, url, 1000, 800, ratio, False)
        page.out = out
        road_into_room_one(page, page.click)
        yellow, empty = page.cell_colour(13, 6), page.cell_colour(15, 3)
        page.mouse_drag(*cell(13, 6), *cell(15, 3))
        page.mouse("mouseMoved", *cell(0, 14))
        if page.cell_colour(15, 3) != yellow:
            raise AssertionError("the mouse drag did not move the bar")
        page.click(10, 231)  # the room's undo button
        page.mouse("mouseMoved", *cell(0, 14))
        if page.cell_colour(13, 6) != yellow or page.cell_colour(15, 3) != empty:
            raise AssertionError("the undo button did not take the drag back")
        page.mouse_drag(*cell(13, 6), *cell(8, 6))
        page.mouse_drag(*cell(9, 2), *cell(10, 7))
        page.click(*cell(5, 6))
        page.click(*cell(5, 6), button="right")
        page.click(*cell(5, 6), button="right")
        page.click(*cell(9, 7))
        wait_line(browser, "Game Ended", 10)
        browser.screenshot(os.path.join(out, "mouse-solved.png"))
    finally:
        browser.close()
    print(f"mouse road: into room 1 and through it by clicks, drags and right clicks ({ratio}x)")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(web.ROOT, "build-web", "test-touch")
    os.makedirs(out, exist_ok=True)
    server = web.serve(os.path.join(web.ROOT, "dist", "web"))
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    failures = 0
    tests = [lambda: test_layout(url, out), lambda: test_touch_road(url, out),
             lambda: test_touch_road(url, out, 844, 390, 2), lambda: test_mouse_road(url, out),
             lambda: test_mouse_road(url, out, 2)]
    for test in tests:
        started = time.time()
        try:
            test()
            print(f"ok   ({time.time() - started:.1f} s)")
        except AssertionError as error:
            failures += 1
            print(f"FAIL {error}")
    server.shutdown()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
