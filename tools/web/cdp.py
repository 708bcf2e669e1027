"""A headless Chromium driven through its DevTools protocol, for the browser build's tests."""
import base64
import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket

CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--remote-debugging-port=0", "--autoplay-policy=user-gesture-required",
]


class Page:
    """One tab, driven through its own connection; its messages are read in order."""

    def __init__(self, socket_url, target_id):
        self.target_id = target_id
        self.socket = websocket.create_connection(socket_url, timeout=60)
        self.next_id = 0
        self.console = []  # (kind, text) of every console call, in order
        self.exceptions = []
        self.paused = []  # requests held by Fetch.enable: their Fetch.requestPaused params
        for domain in ("Page", "Runtime"):
            self.call(f"{domain}.enable")

    def _handle(self, message):
        method = message.get("method")
        if method == "Runtime.consoleAPICalled":
            args = message["params"]["args"]
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in args)
            self.console.append((message["params"]["type"], text))
        elif method == "Fetch.requestPaused":
            self.paused.append(message["params"])
        elif method == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.exceptions.append(details.get("exception", {}).get("description", details["text"]))

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self._handle(message)

    def pump(self, seconds):
        """Reads the page's messages for a while (console lines arrive this way)."""
        self.socket.settimeout(seconds)
        try:
            while True:
                self._handle(json.loads(self.socket.recv()))
        except websocket.WebSocketTimeoutException:
            pass
        finally:
            self.socket.settimeout(60)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=True,
                           returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.evaluate(expression):
                return True
            self.pump(0.1)
        return False

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)


class Browser:
    """One Chromium with a fresh profile. Its first tab is the browser's own page (the page
    methods act on it); more tabs of the same profile come from new_page."""

    def __init__(self, chromium="/usr/bin/chromium"):
        self.profile = tempfile.mkdtemp(prefix="pentacove-web-")
        self.process = subprocess.Popen(
            [chromium, *CHROMIUM_FLAGS, f"--user-data-dir={self.profile}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.port = self._devtools_port()
        pages = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list"))
        first = next(p for p in pages if p["type"] == "page")
        self.page = Page(first["webSocketDebuggerUrl"], first["id"])

    def __getattr__(self, name):
        return getattr(self.page, name)

    def _devtools_port(self):
        deadline = time.time() + 30
        while time.time() < deadline:
            line = self.process.stderr.readline()
            found = re.search(r"DevTools listening on ws://[^:]+:(\d+)/", line)
            if found:
                return int(found.group(1))
        raise RuntimeError("chromium did not open its DevTools port")

    def new_page(self):
        """A new tab of the same profile (the same storage), blank."""
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}/json/new?about:blank",
                                         method="PUT")
        target = json.load(urllib.request.urlopen(request))
        return Page(target["webSocketDebuggerUrl"], target["id"])

    def close_page(self, page):
        """Closes the tab at once, as a player closing it does (its page-hide events run)."""
        page.socket.close()
        urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/close/{page.target_id}")

    def close(self):
        try:
            self.page.socket.close()
        finally:
            self.process.terminate()
            self.process.wait(timeout=10)
            shutil.rmtree(self.profile, ignore_errors=True)
