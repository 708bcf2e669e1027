#!/usr/bin/python3
"""The browser build's tests: dist/web served on 127.0.0.1 and played in a headless Chromium.

1. The page loads, shows its plate, and the first click starts the game: the title appears,
   filling its box with square pixels of whole device pixels at devicePixelRatio 1, 1.25, 2
   and 3 (a phone), and the line of controls fits.
2. The recorded road from the intro into room 1 (the first part of the full-game replay) played
   by the game's --replay option: the console's lines are the desktop game's standard output on
   the same road, line for line, and the pictures the desktop's replay test saved on that road
   (intro, title, story, first walk, room 1) are among the pictures the page presented.
3. A lost focus pauses the game (the desktop's pause panel) and a key goes on.
4. A hint in room 1 answers in the page and the time is kept; another tab of the same browser
   that saves its settings then leaves the time in storage.
5. The volume changed at the title is kept when the tab closes at once.
6. A setting changed in the options screen is kept across a reload (the browser storage).
7. The tunes come after the page starts: the title's held back, the title is silent until it
   comes and then plays it; the other tunes and sounds are asked for once the title is up.
Screenshots go to the output folder given (default build-web/test-web); names of tests after
it run only those."""
import base64
import functools
import io
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser  # noqa: E402
from PIL import Image  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ROOM_1_LOADED = "File load Success:./levels/level1.lev"
# The desktop's end-to-end replay takes these screenshots on the same road (build/screenshots).
ROAD_SHOTS = ("intro-wipe", "intro-logo", "title", "story", "first-walk", "room-1-start")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the folder; a file in `held` waits until its event is set. Every request is noted
    with its time in `asked`."""
    held = {}
    asked = []

    def log_message(self, *args):
        pass

    def do_GET(self):
        path = self.path.split("?")[0].lstrip("/")
        QuietHandler.asked.append((path, time.time()))
        if path in QuietHandler.held:
            QuietHandler.held[path].wait(60)
        super().do_GET()


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# Screens the page is shown on, in CSS pixels: a desktop window at 100%, a 1280x960 laptop at
# 125% scaling, a 1920x1200 screen at 200%, and a phone. (Chromium's emulation tells the page of a
# ratio that changes alone only at its next resize; a zoom changes both.)
DESKTOP = dict(width=1000, height=800, deviceScaleFactor=1, mobile=False)
SCREENS = (("laptop 125%", dict(width=1024, height=768, deviceScaleFactor=1.25, mobile=False)),
           ("desktop 200%", dict(width=960, height=600, deviceScaleFactor=2, mobile=False)),
           ("phone", dict(width=390, height=844, deviceScaleFactor=3, mobile=True)))


def set_screen(browser, metrics):
    browser.call("Emulation.setDeviceMetricsOverride", **metrics)
    browser.call("Emulation.setTouchEmulationEnabled", enabled=metrics["mobile"])


def open_page(browser, url):
    set_screen(browser, DESKTOP)
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "watch-canvas.js")) as js:
        browser.call("Page.addScriptToEvaluateOnNewDocument", source=js.read())
    started = time.time()
    browser.call("Page.navigate", url=url)
    if not browser.wait_for("window.pentacoveReady === true", 60):
        raise AssertionError("the page did not get ready: %s" % browser.exceptions)
    return time.time() - started


CANVAS_INKED = """(() => { const c = window.pentacovePicture;
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  for (let i = 0; i < d.length; i += 4) if (d[i] || d[i + 1] || d[i + 2]) return true;
  return false; })()"""


def game_lines(browser):
    return [text for kind, text in browser.console if kind == "log"]


def desktop_road(replay, until):
    """The desktop game's standard output on the same road, up to the line `until`."""
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", HOME=home,
                   XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data")
        game = os.path.join(ROOT, "build", "game")
        # A copy, so that the game does not run in place and keeps its files in `home`.
        exe = os.path.join(home, "pentacove")
        shutil.copy(os.path.join(game, "pentacove"), exe)
        process = subprocess.Popen(["stdbuf", "-oL", exe, "--data", game, "--replay", replay,
                                    "--scale", "1", "--window"], stdout=subprocess.PIPE, text=True,
                                   env=env)
        lines = []
        for line in process.stdout:
            lines.append(line.rstrip("\n"))
            if line.rstrip("\n") == until:
                break
        process.kill()
        process.wait()
        return lines


def canvas(browser):
    """The game's 320x240 picture, the one the page scales onto its canvas, as an RGB picture."""
    url = browser.evaluate("window.pentacovePicture.toDataURL('image/png')")
    return Image.open(io.BytesIO(base64.b64decode(url.split(",", 1)[1]))).convert("RGB")


def desktop_shot(name):
    return Image.open(os.path.join(ROOT, "build", "screenshots", name + ".png")).convert("RGB")


def rgb565(picture):
    """The game's own 16-bit pixels of a picture. The page's canvas and the desktop's
    screenshots widen them to 8 bits a channel in two ways that differ by one in some values
    (green 23 of 63 is 92 on the page, 93 in the screenshot): the 16-bit values are the game's."""
    red, green, blue = picture.split()
    return Image.merge("RGB", (red.point(lambda v: v >> 3), green.point(lambda v: v >> 2),
                               blue.point(lambda v: v >> 3))).tobytes()


def rgb565_values(picture):
    return ((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3) for r, g, b in picture.getdata())


def wait_for_picture(browser, wanted, seconds, out, name):
    """Waits until the canvas shows `wanted` pixel for pixel; keeps the last canvas seen."""
    deadline = time.time() + seconds
    while True:
        seen = canvas(browser)
        if rgb565(seen) == rgb565(wanted):
            seen.save(os.path.join(out, name + ".png"))
            return seen
        if time.time() > deadline:
            seen.save(os.path.join(out, name + "-seen.png"))
            wanted.save(os.path.join(out, name + "-wanted.png"))
            raise AssertionError(f"the canvas never showed {name} (see {out})")
        browser.pump(0.05)


def wait_for_change(browser, picture, seconds):
    """Pumps the page until its picture is no longer `picture` (or the time is up), and a
    little longer so that the new picture has settled; returns it."""
    deadline = time.time() + seconds
    while rgb565(canvas(browser)) == rgb565(picture) and time.time() < deadline:
        browser.pump(0.05)
    browser.pump(0.3)
    return canvas(browser)


def wait_for_line(browser, line, seconds):
    """Pumps the page until the game has printed `line` (or the time is up, or it failed)."""
    deadline = time.time() + seconds
    while line not in game_lines(browser) and time.time() < deadline and not browser.exceptions:
        browser.pump(0.05)


def start_game(browser, url, road=None, shots=()):
    """Opens the page and starts the game with a click, playing `road` (presses) if given and
    watching for the desktop's screenshots `shots` among the pictures the game presents."""
    open_page(browser, url)
    for name in shots:
        values = list(rgb565_values(desktop_shot(name)))
        browser.evaluate("window.wantedPictures[%s] = new Uint16Array(%s)"
                         % (json.dumps(name), json.dumps(values)))
    if road is not None:
        browser.evaluate("Module.FS.writeFile('/road.replay', %s)" % json.dumps(road))
        browser.evaluate("window.pentacoveArguments = ['--replay', '/road.replay']")
    browser.click(500, 400)


def press_key(browser, key, code, virtual_code):
    for kind in ("keyDown", "keyUp"):
        browser.call("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                     windowsVirtualKeyCode=virtual_code,
                     text=key if kind == "keyDown" and len(key) == 1 else "")


BOX = """(() => { const r = canvas.getBoundingClientRect(), c = document.getElementById('controls');
  const items = Array.from(c.children).filter(item => item.offsetParent !== null)
    .map(item => item.getBoundingClientRect());
  return {width: canvas.width, height: canvas.height, ratio: devicePixelRatio,
    canvas: [r.left, r.top, r.right, r.bottom], box: canvas.pictureBox, page: [innerWidth, innerHeight],
    controls: c.getBoundingClientRect().top, text: c.textContent.replace(/\\s+/g, ' '),
    overflow: c.scrollWidth > c.clientWidth, items: items.map(i => [i.left, i.top, i.right, i.bottom])};
})()"""


def check_picture_box(browser, out, name):
    """The game's 320x240 picture fills its box on the screen: a whole number of device pixels
    a game pixel (the largest that fits above the controls), every game pixel a square of them;
    the canvas holds its device pixels one to one."""
    seen = browser.evaluate(BOX)
    ratio = seen["ratio"]
    area = [round(v * ratio) for v in seen["canvas"]]
    if (seen["width"], seen["height"]) != (area[2] - area[0], area[3] - area[1]):
        raise AssertionError(f"{name}: the canvas holds {seen['width']}x{seen['height']} pixels "
                             f"in {area[2] - area[0]}x{area[3] - area[1]} device pixels")
    x, y, width, height = seen["box"]
    scale = width // 320
    if scale < 1 or (width, height) != (320 * scale, 240 * scale):
        raise AssertionError(f"{name}: the picture's box is {width}x{height} device pixels, not a "
                             "whole scale of 320x240")
    if 320 * (scale + 1) <= seen["width"] and 240 * (scale + 1) <= seen["height"]:
        raise AssertionError(f"{name}: scale {scale} where {scale + 1} fits")
    left, top = area[0] + x, area[1] + y
    for _ in range(10):
        browser.screenshot(os.path.join(out, name + ".png"))
        shot = Image.open(os.path.join(out, name + ".png")).convert("RGB")
        wanted = canvas(browser).resize((width, height), Image.NEAREST)
        if rgb565(shot.crop((left, top, left + width, top + height))) == rgb565(wanted):
            break
        browser.pump(0.1)
    else:
        wanted.save(os.path.join(out, name + "-wanted.png"))
        raise AssertionError(f"{name}: the screen's {width}x{height} box is not the picture "
                             f"scaled {scale} times (see {out})")
    # The canvas around the picture is black (the page's menu and lines of keys lie outside it).
    outside = Image.new("RGB", shot.size)
    outside.paste(shot.crop((area[0], area[1], area[2], min(area[3], round(seen["controls"] *
                                                                         ratio)))),
                  (area[0], area[1]))
    outside.paste((0, 0, 0), (left, top, left + width, top + height))
    if outside.getbbox():
        raise AssertionError(f"{name}: the page draws outside the picture's box {outside.getbbox()}")
    return seen, scale


def check_controls(seen, name):
    """The line of controls says what the keys do and shows each of them whole."""
    width, height = seen["page"]
    cut = [item for item in seen["items"] if item[0] < 0 or item[2] > width or item[3] > height]
    if seen["overflow"] or cut or not seen["items"]:
        raise AssertionError(f"{name}: the controls are cut off: {seen['text']!r}")
    if "Enter start" in seen["text"] or not re.search(r"Enter restart", seen["text"]) or \
            not re.search(r"\+/\S volume", seen["text"]):
        raise AssertionError(f"{name}: the controls do not say what Enter and +/- do: "
                             f"{seen['text']!r}")


def test_title(browser, url, out):
    """The page starts at its click and the title appears; the picture fills its box on every
    screen (the ratio changed under the running game), and the controls fit."""
    load = open_page(browser, url)
    browser.screenshot(os.path.join(out, "plate.png"))
    clicked = time.time()
    browser.click(500, 400)
    if not browser.wait_for(CANVAS_INKED, 30):
        raise AssertionError("no picture after the click: %s" % browser.exceptions)
    first_picture = time.time() - clicked
    wait_for_picture(browser, desktop_shot("title"), 20, out, "title")
    sizes = []
    for name, metrics in (("desktop", DESKTOP),) + SCREENS:
        set_screen(browser, metrics)
        browser.pump(0.3)
        seen, scale = check_picture_box(browser, out, "title-page-" + name.replace(" ", "-"))
        check_controls(seen, name)
        sizes.append(f"{name} {scale}x")
    print(f"page ready {load:.2f} s after loading started; first picture {first_picture:.2f} s "
          "after the click; device pixels a game pixel: " + ", ".join(sizes))


def test_pause_on_focus_loss(browser, url, out):
    start_game(browser, url)
    title = wait_for_picture(browser, desktop_shot("title"), 20, out, "title")
    browser.evaluate("window.dispatchEvent(new Event('blur'))")
    wait_for_change(browser, title, 5)
    browser.pump(0.7)
    paused = canvas(browser)
    paused.save(os.path.join(out, "paused.png"))
    if rgb565(paused) == rgb565(title):
        raise AssertionError("a lost focus did not pause the game")
    press_key(browser, "x", "KeyX", 88)
    wait_for_picture(browser, title, 5, out, "title-again")
    print("a lost focus pauses the game; a key goes on")


# The hint's "thinking" line, as the game's 16-bit pixels (255, 255, 160).
THINKING = (31 << 11) | (63 << 5) | (160 >> 3)


def thinking_pixels(browser):
    return sum(1 for value in rgb565_values(canvas(browser)) if value == THINKING)


def test_road(browser, url, out):
    """The road into room 1, as on the desktop; room 1's book held back by the network the
    while: the room plays, and a hint says "thinking" until the book is let through."""
    replay = os.path.join(ROOT, "tests", "e2e", "expected", "full-game.replay")
    expected = desktop_road(replay, ROOM_1_LOADED)
    browser.call("Fetch.enable", patterns=[{"urlPattern": "*/levels/hints1.*"}])
    with open(replay) as text:
        start_game(browser, url, text.read(), ROAD_SHOTS)
    wait_for_line(browser, ROOM_1_LOADED, 300)
    before = thinking_pixels(browser)
    press_key(browser, "h", "KeyH", 72)
    browser.pump(0.8)
    held = thinking_pixels(browser)
    canvas(browser).save(os.path.join(out, "room-1-book-on-its-way.png"))
    if not browser.paused or held < before + 20:
        raise AssertionError(f"no \"thinking\" while room 1's book was on its way ({held} pixels, "
                             f"{len(browser.paused)} requests held)")
    for request in browser.paused:
        browser.call("Fetch.continueRequest", requestId=request["requestId"])
    deadline = time.time() + 10
    while thinking_pixels(browser) > before and time.time() < deadline:
        browser.pump(0.1)
    if thinking_pixels(browser) > before:
        raise AssertionError("still \"thinking\" after room 1's book came")
    browser.pump(1)
    browser.screenshot(os.path.join(out, "room-1.png"))
    shown = browser.evaluate("window.picturesShown")
    missed = [name for name in ROAD_SHOTS if not shown.get(name)]
    if missed:
        raise AssertionError("the page never showed the desktop's " + ", ".join(missed))
    lines = game_lines(browser)
    lines = lines[: lines.index(ROOM_1_LOADED) + 1] if ROOM_1_LOADED in lines else lines
    if lines != expected:
        raise AssertionError("console differs from the desktop's standard output:\n%s\n---\n%s"
                             % ("\n".join(lines), "\n".join(expected)))
    print(f"road into room 1: {len(lines)} console lines as on the desktop; a hint thinks until "
          "the room's book comes")


BEST_TIMES = "/player/data/pentacove/besttimes.txt"


def test_hint_beside_another_tab(browser, url, out):
    """H in room 1 while the recorded road goes on: the hint search runs inside the page's
    frames (no thread), the room is solved, and its time is kept as a hinted one. Another tab
    of the game, loaded before (with the player's files as they were then), then saves its
    settings: the time stays in storage, for a third tab to find."""
    other = browser.page
    open_page(other, url)
    tab = browser.new_page()
    replay = os.path.join(ROOT, "tests", "e2e", "expected", "full-game.replay")
    with open(replay) as text:
        start_game(tab, url, text.read())
    tab.evaluate("Module.playerFilesSaved = () => { window.playerFilesSaved = true; }")
    wait_for_line(tab, ROOM_1_LOADED, 300)
    press_key(tab, "h", "KeyH", 72)
    lines_at_press = len(game_lines(tab))
    deadline = time.time() + 60
    while ("Game Ended" not in game_lines(tab)[lines_at_press - 1:] and time.time() < deadline
           and not tab.exceptions):
        tab.pump(0.05)
    tab.pump(1)
    if tab.exceptions:
        raise AssertionError("the page failed after a hint: %s" % tab.exceptions)
    if "Game Ended" not in game_lines(tab)[lines_at_press - 1:]:
        raise AssertionError("room 1 never ended after the hint")
    kept = tab.evaluate("Module.FS.readFile(%s, {encoding: 'utf8'})" % json.dumps(BEST_TIMES))
    if not re.search(r"^room 1 best \S+ hinted \d+:\d\d:\d\d$", kept or "", re.M) or \
            re.search(r"^room 1 best \d", kept or "", re.M):
        raise AssertionError("room 1's time was not kept as hinted:\n%s" % kept)
    if not tab.wait_for("window.playerFilesSaved === true", 20):
        raise AssertionError("the best times were not saved to the browser storage")
    # The other tab's game, started now (a background tab's frames barely run), saves its
    # settings on leaving the options screen.
    browser.close_page(tab)
    other.call("Page.bringToFront")
    other.evaluate("Module.playerFilesSaved = () => { window.playerFilesSaved = true; }")
    other.evaluate("Module.FS.writeFile('/road.replay', %s)"
                   % json.dumps(INTO_OPTIONS + SOUND_OFF_AND_BACK))
    other.evaluate("window.pentacoveArguments = ['--replay', '/road.replay']")
    other.click(500, 400)
    if not other.wait_for("window.playerFilesSaved === true", 20):
        raise AssertionError("the other tab's settings were not saved")
    third = browser.new_page()
    open_page(third, url)
    found = third.evaluate("Module.FS.analyzePath(%s).exists && Module.FS.readFile(%s, "
                           "{encoding: 'utf8'})" % (json.dumps(BEST_TIMES), json.dumps(BEST_TIMES)))
    if found != kept:
        raise AssertionError(f"the other tab's settings save changed the best times: {found!r}")
    print("a hint in room 1 answers in the page; the room's time is kept as hinted, and kept "
          "when another tab saves its settings")


# From the title into the options screen (Down, Down, A); then sound switched off (A) and back
# to the title (B), which saves the settings.
INTO_OPTIONS = "37 4 down\n37 4 up\n38 4 down\n38 4 up\n39 12 down\n39 12 up\n"
SOUND_OFF_AND_BACK = "100 12 down\n100 12 up\n130 13 down\n130 13 up\n"
SETTINGS = "/player/config/pentacove/settings.dat"


# The tunes, and the sounds no menu plays, the page fetches after it starts (later.json).
LATER = json.load(open(os.path.join(ROOT, "dist", "web", "later.json")))


def test_late_tunes(browser, url, out):
    """The title's tune is the only later file fetched before the title; held back, the title
    comes up silent and its tune starts when it comes. The other tunes and sounds are asked
    for once the title is up."""
    QuietHandler.asked.clear()
    QuietHandler.held["music/title.ogg"] = threading.Event()
    try:
        open_page(browser, url)
        browser.evaluate("""(() => { const shown = Module.titleShown;
          Module.titleShown = () => { window.titleShownAt = window.titleShownAt || Date.now();
                                      shown(); }; })()""")
        browser.click(500, 400)
        # Any key ends the intro.
        browser.pump(1)
        press_key(browser, "Enter", "Enter", 13)
        if not browser.wait_for("window.titleShownAt !== undefined", 30):
            raise AssertionError("the title did not come up: %s" % browser.exceptions)
        title_at = browser.evaluate("titleShownAt") / 1000
        browser.pump(1)
        if browser.evaluate("Module._pentacoveMusicPlaying()"):
            raise AssertionError("a tune plays at the title before its file came")
    finally:
        QuietHandler.held.pop("music/title.ogg").set()
    deadline = time.time() + 20
    while not browser.evaluate("Module._pentacoveMusicPlaying()") and time.time() < deadline:
        browser.pump(0.1)
    if not browser.evaluate("Module._pentacoveMusicPlaying()"):
        raise AssertionError("the title's tune did not start when its file came")
    asked = dict(reversed(QuietHandler.asked))
    early = [name for name in LATER["then"] + LATER["books"] if asked.get(name, title_at) < title_at]
    if early or any(name not in asked for name in LATER["then"]):
        raise AssertionError("asked before the title: %s; of %s asked: %s"
                             % (early, LATER["then"], sorted(asked)))
    if browser.exceptions:
        raise AssertionError("the page failed: %s" % browser.exceptions)


def test_settings_kept(browser, url, out):
    start_game(browser, url, INTO_OPTIONS + SOUND_OFF_AND_BACK)
    browser.evaluate("Module.playerFilesSaved = () => { window.playerFilesSaved = true; }")
    default = wait_for_picture(browser, desktop_shot("options"), 20, out, "options")
    sound_off = wait_for_change(browser, default, 10)
    sound_off.save(os.path.join(out, "options-sound-off.png"))
    if rgb565(sound_off) == rgb565(default):
        raise AssertionError("the options screen did not change")
    if not browser.wait_for("window.playerFilesSaved === true", 20):
        raise AssertionError("the settings were not saved to the browser storage")
    saved = browser.evaluate(f"Array.from(Module.FS.readFile('{SETTINGS}'))")
    start_game(browser, url, INTO_OPTIONS)
    kept = browser.evaluate(f"Array.from(Module.FS.readFile('{SETTINGS}'))")
    if kept != saved:
        raise AssertionError("settings.dat came back different after the reload")
    wait_for_picture(browser, sound_off, 20, out, "options-after-reload")
    print("settings kept across a reload: the options screen shows sound off again")


def test_volume_kept_when_the_tab_closes(browser, url, out):
    """The volume changed with - at the title, then the tab closed at once: a tab that closes
    never quits, so the settings the game saves at quit are saved as the page goes away."""
    tab = browser.new_page()
    start_game(tab, url)
    wait_for_picture(tab, desktop_shot("title"), 20, out, "title-before-closing")
    for _ in range(4):
        press_key(tab, "-", "Minus", 189)
        tab.pump(0.1)
    tab.pump(0.3)
    browser.close_page(tab)
    again = browser.new_page()
    open_page(again, url)
    kept = again.evaluate("Module.FS.analyzePath('%s').exists && "
                          "Module.FS.readFile('%s', {encoding: 'utf8'})" % (SETTINGS, SETTINGS))
    if not kept or "Volume=96\n" not in kept:
        raise AssertionError(f"the volume was not kept when the tab closed: {kept!r}")
    print("the volume set at the title is kept when the tab closes at once")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-web", "test-web")
    os.makedirs(out, exist_ok=True)
    server = serve(os.path.join(ROOT, "dist", "web"))
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    failures = 0
    tests = (test_title, test_pause_on_focus_loss, test_road, test_hint_beside_another_tab,
             test_volume_kept_when_the_tab_closes, test_settings_kept, test_late_tunes)
    # Names after the output folder run only those tests.
    chosen = [test for test in tests if test.__name__ in sys.argv[2:]] or tests
    for test in chosen:
        browser = Browser()
        started = time.time()
        try:
            test(browser, url, out)
            print(f"ok   {test.__name__} ({time.time() - started:.1f} s)")
        except AssertionError as error:
            failures += 1
            print(f"FAIL {test.__name__}: {error}")
        finally:
            for kind, text in browser.console:
                if kind != "log":
                    print(f"  console {kind}: {text}")
            browser.close()
    server.shutdown()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
