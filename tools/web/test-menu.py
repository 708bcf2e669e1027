#!/usr/bin/python3
"""The page's menu in a headless Chromium: today's room, going on from the furthest room, the
room packs (shipped, and a player's own through the file picker) and Share.

1. The menu's buttons, named as the player reads them, above the picture and never over it, on a
   desktop and on a phone (device pixel ratio 3, touch; at least 44 CSS pixels there).
2. The page makes the same room of the day as the desktop for a list of dates (the maps'
   digests compared with `pentacove --daily-map`).
3. "Today's room" by mouse on a desktop and by finger on a phone opens the day's room from the
   title; Share hands on the day's result line and a link to the day; the link plays that day.
4. "Continue" with a furthest room kept in the browser's storage enters the road there.
5. "Easy rooms" opens the shipped pack's room select, Esc goes back to the title; the file
   picker opens a player's pack, and a broken one is refused with its reason on the page.
Screenshots go to the output folder given (default build-web/test-menu)."""
import hashlib
import importlib.util
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
found = importlib.util.spec_from_file_location("test_web", os.path.join(HERE, "test-web.py"))
web = importlib.util.module_from_spec(found)
found.loader.exec_module(web)

NAMES = ["Today's room", "Continue", "Easy rooms", "Hard rooms", "Open rooms\u2026"]
TITLE, STORY, GAME, NEXT_STAGE, STAGE_SELECT = 0, 1, 7, 9, 10
DATES = ["2027-01-03", "2027-01-04", "2027-01-08", "2028-02-29", "2031-12-31"]
MENU = """(() => Array.from(document.querySelectorAll('#menu button')).map(b => {
  const r = b.getBoundingClientRect();
  return {name: b.getAttribute('aria-label'), left: r.left, top: r.top, right: r.right,
          bottom: r.bottom, hidden: b.hidden, disabled: b.disabled}; }))()"""
PICTURE = """(() => { const r = window.pentacovePictureRect();
  return {left: r.left, top: r.top, right: r.left + r.width, bottom: r.top + r.height}; })()"""
PROGRESS = "/player/data/pentacove/progress.txt"


def open_at(browser, url, width, height, ratio, mobile):
    browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                 deviceScaleFactor=ratio, mobile=mobile)
    browser.call("Emulation.setTouchEmulationEnabled", enabled=mobile, maxTouchPoints=5)
    browser.call("Page.navigate", url=url)
    if not browser.wait_for("window.pentacoveReady === true", 60):
        raise AssertionError("the page did not get ready: %s" % browser.exceptions)


def button(browser, name):
    for entry in browser.evaluate(MENU):
        if entry["name"] == name:
            return entry
    raise AssertionError("no menu button named " + name)


def centre(entry):
    return (entry["left"] + entry["right"]) / 2, (entry["top"] + entry["bottom"]) / 2


def click(browser, name):
    x, y = centre(button(browser, name))
    browser.click(x, y)
    browser.pump(0.2)


def tap(browser, name):
    x, y = centre(button(browser, name))
    for kind, points in (("touchStart", [{"x": x, "y": y, "id": 0}]), ("touchEnd", [])):
        browser.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
    browser.pump(0.2)


def screen(browser):
    return browser.evaluate("Module._pentacove_screen ? Module._pentacove_screen() : -1")


def wait_screen(browser, wanted, seconds):
    deadline = time.time() + seconds
    while screen(browser) != wanted and time.time() < deadline and not browser.exceptions:
        browser.pump(0.05)
    if screen(browser) != wanted:
        raise AssertionError(f"the game is on screen {screen(browser)}, not {wanted} "
                             f"{browser.exceptions[:2]}")


def start_at_title(browser, width=1000, height=800, ratio=1, mobile=False, url=None):
    open_at(browser, url, width, height, ratio, mobile)
    x, y = width / 2, height / 2
    if mobile:
        for kind, points in (("touchStart", [{"x": x, "y": y, "id": 0}]), ("touchEnd", [])):
            browser.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
    else:
        browser.click(x, y)
    wait_screen(browser, TITLE, 20)  # after the intro's logos
    browser.pump(0.3)


def check_menu(browser, name, mobile, out):
    picture = browser.evaluate(PICTURE)
    controls = browser.evaluate("""Array.from(document.querySelectorAll('#touch button'))
      .filter(b => !b.closest('[hidden]')).map(b => { const r = b.getBoundingClientRect();
      return {left: r.left, top: r.top, right: r.right, bottom: r.bottom}; })""")
    if mobile and not controls:
        raise AssertionError(f"{name}: the on-screen controls did not show")
    entries = [entry for entry in browser.evaluate(MENU) if not entry["hidden"]]
    if [entry["name"] for entry in entries] != NAMES:
        raise AssertionError(f"{name}: the menu holds {[e['name'] for e in entries]}")
    for entry in entries:
        if entry["bottom"] > picture["top"] + 0.5 and entry["top"] < picture["bottom"] and \
                entry["right"] > picture["left"] and entry["left"] < picture["right"]:
            raise AssertionError(f"{name}: {entry['name']} lies over the picture")
        for other in controls:
            if entry["bottom"] > other["top"] and entry["top"] < other["bottom"] and \
                    entry["right"] > other["left"] and entry["left"] < other["right"]:
                raise AssertionError(f"{name}: {entry['name']} lies over an on-screen control")
        if mobile and min(entry["right"] - entry["left"], entry["bottom"] - entry["top"]) < 44:
            raise AssertionError(f"{name}: {entry['name']} is smaller than 44 CSS pixels")
    browser.screenshot(os.path.join(out, f"menu-{name}.png"))


def test_menu_layout(url, out):
    for name, width, height, ratio, mobile in (("desktop", 1000, 800, 1, False),
                                               ("phone", 390, 844, 3, True)):
        browser = web.Browser()
        try:
            start_at_title(browser, width, height, ratio, mobile, url)
            if mobile:  # a first touch (on the line of keys) shows the on-screen controls
                for kind, points in (("touchStart", [{"x": 195, "y": height - 10, "id": 0}]),
                                     ("touchEnd", [])):
                    browser.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
                browser.pump(0.5)
            check_menu(browser, name, mobile, out)
        finally:
            browser.close()
    print("the menu's buttons are named, above the picture, 44 pixels on a phone")


def desktop_daily_map(date):
    game = os.path.join(web.ROOT, "build", "game", "pentacove")
    return subprocess.run([game, "--daily-map", date], capture_output=True, text=True,
                          check=True).stdout


def test_same_room_of_the_day(url, out):
    browser = web.Browser()
    try:
        open_at(browser, url, 1000, 800, 1, False)
        for date in DATES:
            page = browser.evaluate(
                f"Module.ccall('pentacoveDailyMap', 'string', ['string'], ['{date}'])")
            desktop = desktop_daily_map(date)
            if hashlib.sha256(page.encode()).hexdigest() != \
                    hashlib.sha256(desktop.encode()).hexdigest():
                raise AssertionError(f"the page's room of {date} is not the desktop's")
    finally:
        browser.close()
    print(f"the page makes the desktop's room of the day for {len(DATES)} dates")


SHARED = """(() => { window.sharedText = null; Object.defineProperty(navigator, 'share',
  {value: undefined, configurable: true});
  navigator.clipboard.writeText = t => { window.sharedText = t; return Promise.resolve(); };
  })()"""


def test_todays_room_and_share(url, out):
    for name, mobile in (("mouse", False), ("finger", True)):
        browser = web.Browser()
        try:
            if mobile:
                start_at_title(browser, 390, 844, 3, True, url)
                tap(browser, "Today's room")
            else:
                start_at_title(browser, url=url)
                click(browser, "Today's room")
            wait_screen(browser, GAME, 10)
            if not button(browser, "Continue")["disabled"]:
                raise AssertionError("the title's buttons act in a room too")
            browser.screenshot(os.path.join(out, f"todays-room-{name}.png"))
        finally:
            browser.close()
    browser = web.Browser()
    try:
        start_at_title(browser, url=url)
        line = "Pentacove 2027-01-03: 2:41, no hints, streak 4"
        browser.evaluate(SHARED)
        browser.evaluate(f"Module.dailyResult({line!r})")
        click(browser, "Share")
        browser.pump(0.3)
        shared = browser.evaluate("window.sharedText") or ""
        if not shared.startswith(line) or "?daily=2027-01-03" not in shared:
            raise AssertionError(f"Share handed on {shared!r}")
    finally:
        browser.close()
    browser = web.Browser()
    try:
        open_at(browser, url + "?daily=2027-01-04", 1000, 800, 1, False)
        browser.click(500, 400)
        wait_screen(browser, GAME, 15)
    finally:
        browser.close()
    print("today's room by mouse and by finger; Share hands on the line and the day's link")


def test_continue(url, out):
    browser = web.Browser()
    try:
        open_at(browser, url, 1000, 800, 1, False)
        browser.evaluate("Module.FS.mkdirTree('/player/data/pentacove'); "
                         f"Module.FS.writeFile('{PROGRESS}', 'furthest room 5\\n')")
        browser.click(500, 400)
        wait_screen(browser, TITLE, 20)
        click(browser, "Continue")
        wait_screen(browser, NEXT_STAGE, 10)
        room = browser.evaluate("Module._pentacove_screen() === 9")
        if not room:
            raise AssertionError("Continue did not lead to the walk")
        browser.screenshot(os.path.join(out, "continue-walk.png"))
    finally:
        browser.close()
    print("Continue enters the road at the furthest room kept in the browser")


def test_packs(url, out):
    browser = web.Browser()
    try:
        start_at_title(browser, url=url)
        click(browser, "Easy rooms")
        wait_screen(browser, STAGE_SELECT, 5)
        browser.screenshot(os.path.join(out, "easy-rooms.png"))
        web.press_key(browser, "Escape", "Escape", 27)
        wait_screen(browser, TITLE, 5)
        with tempfile.TemporaryDirectory() as folder:
            broken = os.path.join(folder, "broken.txt")
            with open(broken, "w") as text:
                text.write("pentacove rooms 1\ntitle: Broken\n; short\n....\n")
            good = os.path.join(folder, "mine.txt")
            with open(good, "w") as text:
                text.write(desktop_daily_map("2027-01-05"))
            document = browser.call("DOM.getDocument")["root"]["nodeId"]
            picker = browser.call("DOM.querySelector", nodeId=document,
                                  selector="#menu input[type=file]")["nodeId"]
            browser.call("DOM.setFileInputFiles", files=[broken], nodeId=picker)
            browser.pump(1.0)
            said = browser.evaluate("document.getElementById('note').textContent")
            if "line" not in said or screen(browser) != TITLE:
                raise AssertionError(f"a broken pack was not refused on the page: {said!r} "
                                     f"{browser.exceptions[:2]} {browser.console[-3:]}")
            browser.call("DOM.setFileInputFiles", files=[good], nodeId=picker)
            wait_screen(browser, STAGE_SELECT, 5)
    finally:
        browser.close()
    print("the shipped packs and a player's own open from the title; a broken one is refused")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(web.ROOT, "build-web", "test-menu")
    os.makedirs(out, exist_ok=True)
    server = web.serve(os.path.join(web.ROOT, "dist", "web"))
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    failures = 0
    for test in (test_menu_layout, test_same_room_of_the_day, test_todays_room_and_share,
                 test_continue, test_packs):
        started = time.time()
        try:
            test(url, out)
            print(f"ok   {test.__name__} ({time.time() - started:.1f} s)")
        except AssertionError as error:
            failures += 1
            print(f"FAIL {test.__name__}: {error}")
    server.shutdown()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
