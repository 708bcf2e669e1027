#!/usr/bin/python3
"""The browser build's loading, measured: dist/web served as a static host serves it (a file's
precompressed `.gz` beside it when the browser takes gzip) to a headless Chromium on a throttled
connection (10 Mbit/s down, 40 ms latency, through the DevTools protocol), and a table printed:
each file fetched, raw and as sent, and when; the bytes before the title; the times to the page
being ready (the plate's "click to play") and to the title after the click; and a room's entry
(the longest the game runs without giving the page a turn, from 2 s before the password road
has room 21's level read to 2 s after, its book fetched and read meanwhile).
Usage: bench-web.py [rounds] (default 3; medians of the times)."""
import functools
import http.server
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DIST = os.path.join(ROOT, "dist", "web")
MBIT = 1_000_000 / 8
NETWORK = dict(offline=False, latency=40, downloadThroughput=10 * MBIT,
               uploadThroughput=5 * MBIT)
ROOM_21_LOADED = "File load Success:./levels/level21.lev"

# The moment the page is ready, and every turn the game runs between two of its yields to the
# page (each a timer: its start and how long it ran before it asked for the next), on Date.now().
TURN_TIMES = """(() => {
  let ready = false;
  Object.defineProperty(window, 'pentacoveReady', { get: () => ready,
    set: value => { ready = value; window.readyAt = Date.now(); } });
  window.turns = [];
  let began = null;
  const setTimer = window.setTimeout;
  window.setTimeout = function (callback, ms, ...rest) {
    if (began !== null) turns.push([began, performance.timeOrigin + performance.now() - began]);
    began = null;
    return setTimer.call(window, (...args) => {
      began = performance.timeOrigin + performance.now();
      return callback(...args);
    }, ms, ...rest);
  };
})();"""


class StaticHost(http.server.SimpleHTTPRequestHandler):
    """Serves FILE.gz for FILE when there is one and the browser takes gzip, as hosts do."""

    def log_message(self, *args):
        pass

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isfile(path + ".gz") and "gzip" in self.headers.get("Accept-Encoding", ""):
            body = open(path + ".gz", "rb")
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
            self.end_headers()
            return body
        return super().send_head()


def serve():
    handler = functools.partial(StaticHost, directory=DIST)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    import threading
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Fetches:
    """The page's requests, from the DevTools protocol's network events."""

    def __init__(self, page):
        self.urls, self.done = {}, {}
        # The browser's own times (monotonic seconds) on the wall clock the page's Date.now() reads.
        self.wall_offset = None
        handle = page._handle

        def watch(message):
            params = message.get("params", {})
            if message.get("method") == "Network.requestWillBeSent":
                self.urls[params["requestId"]] = params["request"]["url"]
                if self.wall_offset is None:
                    self.wall_offset = params["wallTime"] - params["timestamp"]
            elif message.get("method") == "Network.loadingFinished":
                self.done[params["requestId"]] = (params["encodedDataLength"],
                                                  params["timestamp"] + self.wall_offset)
            handle(message)
        page._handle = watch

    def files(self):
        """(name, bytes sent, finished at) of each finished request."""
        return [(self.urls[r].split("/", 3)[-1], sent, at) for r, (sent, at) in self.done.items()
                if r in self.urls and not self.urls[r].startswith("data:")]


def one_round(url):
    browser = Browser()
    page = browser.page
    try:
        fetches = Fetches(page)
        page.call("Network.enable")
        page.call("Network.setCacheDisabled", cacheDisabled=True)
        page.call("Network.emulateNetworkConditions", **NETWORK)
        page.call("Emulation.setDeviceMetricsOverride", width=1000, height=800,
                  deviceScaleFactor=1, mobile=False)
        page.call("Page.addScriptToEvaluateOnNewDocument", source=TURN_TIMES)
        started = time.time()
        page.call("Page.navigate", url=url)
        page.pump(0.9)
        page.screenshot(os.path.join(ROOT, "build-web", "bench-web-loading.png"))
        if not page.wait_for("window.pentacoveReady === true", 120):
            raise RuntimeError("the page did not get ready: %s" % page.exceptions)
        ready = page.evaluate("readyAt") / 1000 - started
        with open(os.path.join(ROOT, "tests", "e2e", "expected", "password.replay")) as road:
            page.evaluate("Module.FS.writeFile('/road.replay', %r)" % road.read())
        page.evaluate("window.pentacoveArguments = ['--replay', '/road.replay']")
        # The game tells the page when the title comes up (the first time: the road comes back
        # to it), in the frame its picture is drawn; the intro's last picture is the title's
        # own, so that frame is not always handed to the page again.
        page.evaluate("""(() => { const shown = Module.titleShown;
          Module.titleShown = () => { window.titleShownAt = window.titleShownAt || Date.now(); shown(); };
        })()""")
        clicked = time.time()
        page.click(500, 400)
        if not page.wait_for("window.titleShownAt !== undefined", 60):
            raise RuntimeError("the title did not come up: %s" % page.exceptions)
        title_at = page.evaluate("titleShownAt") / 1000
        title = title_at - clicked
        deadline = time.time() + 120
        while ROOM_21_LOADED not in [text for kind, text in page.console] and \
                time.time() < deadline:
            page.pump(0.05)
        loaded_at = time.time()
        page.pump(2)
        near = [ms / 1000 for at, ms in page.evaluate("turns") if abs(at / 1000 - loaded_at) < 2]
        entry = max(near, default=float("nan"))
        files = fetches.files()
        before_title = sum(sent for name, sent, at in files if at <= title_at)
        before_ready = sum(sent for name, sent, at in files if at <= started + ready)
        return dict(ready=ready, title=title, entry=entry, before_title=before_title,
                    before_ready=before_ready, files=files, started=started)
    finally:
        browser.close()


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 3
    server = serve()
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    results = [one_round(url) for _ in range(rounds)]
    server.shutdown()
    last = results[-1]
    print("file                        raw bytes   sent bytes  finished (s after loading began)")
    for name, sent, at in sorted(last["files"], key=lambda f: f[2]):
        if name == "icon.png" and at - last["started"] > 1:
            continue  # the tab's icon asked again
        path = os.path.join(DIST, name.split("?")[0])
        raw = os.path.getsize(path) if os.path.isfile(path) else 0
        print(f"{name:26} {raw:10,d} {sent:12,d}  {at - last['started']:6.2f}")
    print(f"\nat 10 Mbit/s, 40 ms latency, medians of {rounds} rounds:")
    print(f"bytes fetched before ready      {statistics.median(r['before_ready'] for r in results):12,.0f}")
    print(f"bytes fetched before the title  {statistics.median(r['before_title'] for r in results):12,.0f}")
    print(f"page ready (click to play)      {statistics.median(r['ready'] for r in results):8.2f} s")
    print(f"title after the click           {statistics.median(r['title'] for r in results):8.2f} s")
    print(f"room 21 entry (longest turn)    {statistics.median(r['entry'] for r in results) * 1000:8.1f} ms")


if __name__ == "__main__":
    main()
