"""A Chromium started headless and driven through the DevTools protocol over a pipe.

The browser reads the protocol's JSON messages on its file descriptor 3 and writes its own on 4,
each ended by a NUL byte, so the driver needs neither a port nor a WebSocket library. Input reaches
the page as the browser's own mouse and touch events (Input.dispatch*), exactly as a player's would.
"""
import base64
import json
import os
import shutil
import tempfile
import threading
import time


class DevToolsError(RuntimeError):
    pass


def find_chromium():
    """The browser named by SIXTRIALS_CHROMIUM, else the first chromium on PATH."""
    named = os.environ.get("SIXTRIALS_CHROMIUM")
    if named:
        return named
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise DevToolsError("no chromium on PATH (install it with ./scripts/deps.sh web, or set SIXTRIALS_CHROMIUM)")


def browser_arguments(user_data_dir):
    arguments = [
        "--headless=new",
        "--use-angle=swiftshader",
        "--enable-unsafe-swiftshader",
        "--remote-debugging-pipe",
        "--no-first-run",
        "--no-default-browser-check",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-extensions",
        "--disable-background-timer-throttling",
        "--disable-renderer-backgrounding",
        "--disable-backgrounding-occluded-windows",
        "--mute-audio",
        f"--user-data-dir={user_data_dir}",
    ]
    # The sandbox refuses to start as root; the game's players are never root.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        arguments.append("--no-sandbox")
    return arguments


class Browser:
    """One headless Chromium process and its protocol connection."""

    def __init__(self, log_path=None):
        self._user_data_dir = tempfile.mkdtemp(prefix="sixtrials-chromium-")
        self._next_id = 0
        self._replies = {}
        self._reply_ready = threading.Condition()
        self._listeners = []  # (sessionId, callback)
        self._closed = False

        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        log_fd = os.open(log_path or os.devnull, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        actions = [
            (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
            (os.POSIX_SPAWN_DUP2, log_fd, 1),
            (os.POSIX_SPAWN_DUP2, log_fd, 2),
            (os.POSIX_SPAWN_DUP2, to_browser_read, 3),
            (os.POSIX_SPAWN_DUP2, from_browser_write, 4),
        ]
        chromium = find_chromium()
        self.pid = os.posix_spawn(chromium, [chromium, *browser_arguments(self._user_data_dir), "about:blank"],
                                  os.environ, file_actions=actions)
        for fd in (to_browser_read, from_browser_write, log_fd):
            os.close(fd)
        self._reader = threading.Thread(target=self._read_messages, name="devtools-reader", daemon=True)
        self._reader.start()

    # The protocol

    def send(self, method, params=None, session=None, timeout=60):
        with self._reply_ready:
            self._next_id += 1
            message_id = self._next_id
        message = {"id": message_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._reply_ready:
            while message_id not in self._replies:
                left = deadline - time.monotonic()
                if left <= 0 or self._closed:
                    raise DevToolsError(f"no answer to {method} within {timeout} s")
                self._reply_ready.wait(left)
            reply = self._replies.pop(message_id)
        if "error" in reply:
            raise DevToolsError(f"{method}: {reply['error'].get('message')}")
        return reply.get("result", {})

    def listen(self, session, callback):
        self._listeners.append((session, callback))

    def _read_messages(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._from_browser, 1 << 16)
            except OSError:
                chunk = b""
            if not chunk:
                break
            pending += chunk
            *messages, pending = pending.split(b"\0")
            for raw in messages:
                message = json.loads(raw)
                if "id" in message:
                    with self._reply_ready:
                        self._replies[message["id"]] = message
                        self._reply_ready.notify_all()
                    continue
                for session, callback in list(self._listeners):
                    if message.get("sessionId") == session:
                        callback(message["method"], message.get("params", {}))
        with self._reply_ready:
            self._closed = True
            self._reply_ready.notify_all()

    # Pages

    def new_page(self):
        """A tab in a window and a profile of its own: it stays visible beside the others (a hidden
        tab pauses the game) and shares no storage or service worker with them."""
        context = self.send("Target.createBrowserContext")["browserContextId"]
        target = self.send("Target.createTarget", {"url": "about:blank", "newWindow": True,
                                                   "browserContextId": context})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        return Page(self, target, session, context)

    def close(self):
        try:
            self.send("Browser.close", timeout=10)
        except DevToolsError:
            pass
        for _ in range(100):
            finished, _ = os.waitpid(self.pid, os.WNOHANG)
            if finished:
                break
            time.sleep(0.05)
        else:
            os.kill(self.pid, 9)
            os.waitpid(self.pid, 0)
        os.close(self._to_browser)
        shutil.rmtree(self._user_data_dir, ignore_errors=True)


class Page:
    """One tab: its console, its viewport, what it shows and the events a player makes on it."""

    def __init__(self, browser, target, session, context):
        self.browser = browser
        self.target = target
        self.session = session
        self.context = context
        self.console = []     # every console line, in order
        self.console_errors = []  # the lines written with console.error
        self.exceptions = []  # uncaught exceptions' descriptions
        browser.listen(session, self._on_event)
        self.send("Runtime.enable")
        self.send("Page.enable")

    def send(self, method, params=None, timeout=60):
        return self.browser.send(method, params, session=self.session, timeout=timeout)

    def _on_event(self, method, params):
        if method == "Runtime.consoleAPICalled":
            line = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
            self.console.append(line)
            if params.get("type") == "error":
                self.console_errors.append(line)
        elif method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.exceptions.append(details.get("exception", {}).get("description", details.get("text")))

    def close(self):
        self.browser.send("Target.closeTarget", {"targetId": self.target})
        self.browser.send("Target.disposeBrowserContext", {"browserContextId": self.context})

    # The viewport

    def emulate_phone(self, width=390, height=844, scale=3):
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": True})
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def throttle(self, download_bits_per_second, latency_ms, cpu_slowdown=1):
        """The network as slow as a phone's (DevTools' own throttling), and the processor."""
        self.send("Network.enable")
        self.send("Network.emulateNetworkConditions",
                  {"offline": False, "latency": latency_ms, "downloadThroughput": download_bits_per_second / 8,
                   "uploadThroughput": download_bits_per_second / 8})
        self.send("Network.setCacheDisabled", {"cacheDisabled": True})
        if cpu_slowdown > 1:
            self.send("Emulation.setCPUThrottlingRate", {"rate": cpu_slowdown})

    def emulate_desktop(self, width, height):
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    # What the page holds and shows

    def open(self, url):
        self.send("Page.navigate", {"url": url})

    def reload(self):
        self.send("Page.reload", {"ignoreCache": False})

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": True})
        if "exceptionDetails" in result:
            raise DevToolsError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout, what=None):
        """Polls a page expression until it is truthy; returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression)
            except DevToolsError:
                value = None  # the page is between documents
            if value:
                return value
            if self.exceptions:
                raise DevToolsError(f"the page threw: {self.exceptions[0]}")
            if time.monotonic() > deadline:
                raise DevToolsError(f"waited {timeout} s for {what or expression}; "
                                    f"the page's last lines: {self.console[-5:]}")
            time.sleep(0.1)

    def screenshot(self):
        return base64.b64decode(self.send("Page.captureScreenshot", {"format": "png"})["data"])

    # A player's fingers and mouse

    def touch_down(self, x, y):
        self.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})

    def touch_move(self, x, y):
        self.send("Input.dispatchTouchEvent", {"type": "touchMove", "touchPoints": [{"x": x, "y": y}]})

    def touch_up(self):
        self.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def tap(self, x, y, hold_seconds=0.08):
        self.touch_down(x, y)
        time.sleep(hold_seconds)
        self.touch_up()

    def click(self, x, y, hold_seconds=0.08):
        common = {"x": x, "y": y, "button": "left", "clickCount": 1}
        self.send("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
        self.send("Input.dispatchMouseEvent", {"type": "mousePressed", **common, "buttons": 1})
        time.sleep(hold_seconds)
        self.send("Input.dispatchMouseEvent", {"type": "mouseReleased", **common, "buttons": 0})
