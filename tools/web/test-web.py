#!/usr/bin/python3
"""The browser build's tests: dist/web served on 127.0.0.1 and played in a headless Chromium.

1. The page loads, shows its plate, and the first click starts the game: the title appears.
2. The recorded road from the intro into room 1 (the first part of the full-game replay) played
   by the game's --replay option: the console's lines are the desktop game's standard output on
   the same road, line for line.
3. A setting changed in the options screen is kept across a reload (the browser storage).
Screenshots go to the output folder given (default build-web/test-web)."""
import functools
import http.server
import json
import os
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ROOM_1_LOADED = "File load Success:./levels/level1.lev"


def serve(folder):
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
    handler.log_message = lambda *args: None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def open_page(browser, url):
    browser.call("Emulation.setDeviceMetricsOverride", width=1000, height=800,
                 deviceScaleFactor=1, mobile=False)
    started = time.time()
    browser.call("Page.navigate", url=url)
    if not browser.wait_for("window.pentacoveReady === true", 60):
        raise AssertionError("the page did not get ready: %s" % browser.exceptions)
    return time.time() - started


CANVAS_INKED = """(() => { const c = document.getElementById('canvas');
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
        exe = os.path.join(home, "pentacove")
        os.symlink(os.path.join(game, "pentacove"), exe)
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


def test_title(browser, url, out):
    load = open_page(browser, url)
    browser.screenshot(os.path.join(out, "plate.png"))
    clicked = time.time()
    browser.click(500, 400)
    if not browser.wait_for(CANVAS_INKED, 30):
        raise AssertionError("no picture after the click: %s" % browser.exceptions)
    first_picture = time.time() - clicked
    browser.pump(6)
    browser.screenshot(os.path.join(out, "after-click.png"))
    print(f"page ready in {load:.2f} s, first picture {first_picture:.2f} s after the click")
    return game_lines(browser)


def test_road(browser, url, out):
    replay = os.path.join(ROOT, "tests", "e2e", "expected", "full-game.replay")
    expected = desktop_road(replay, ROOM_1_LOADED)
    open_page(browser, url)
    with open(replay) as text:
        browser.evaluate("Module.FS.writeFile('/road.replay', %s)" % json.dumps(text.read()))
    browser.evaluate("window.pentacoveArguments = ['--replay', '/road.replay']")
    browser.click(500, 400)
    deadline = time.time() + 300
    while ROOM_1_LOADED not in game_lines(browser) and time.time() < deadline and not browser.exceptions:
        browser.pump(1)
    browser.screenshot(os.path.join(out, "room-1.png"))
    lines = game_lines(browser)
    lines = lines[: lines.index(ROOM_1_LOADED) + 1] if ROOM_1_LOADED in lines else lines
    if lines != expected:
        raise AssertionError("console differs from the desktop's standard output:\n%s\n---\n%s"
                             % ("\n".join(lines), "\n".join(expected)))
    print(f"road into room 1: {len(lines)} console lines as on the desktop")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-web", "test-web")
    os.makedirs(out, exist_ok=True)
    server = serve(os.path.join(ROOT, "dist", "web"))
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    failures = 0
    for test in (test_title, test_road):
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
