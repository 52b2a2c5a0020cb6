"""The browser build played in a real headless Chromium, as a player plays it.

Every press is a mouse or touch event that the browser dispatches to the page; the test only reads
what the page tells (its body's data attributes, the console, a screenshot). Run it after
./scripts/web.sh --build, with Debian's python3: python3 -m unittest discover -s tests/web
"""
import json
import os
import sys
import time
import unittest
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "scripts"))

from devtools import Browser, DevToolsError  # noqa: E402
from pixels import colour_spread, decode_png  # noqa: E402
from serve_web import PageServer  # noqa: E402

BUILD_WEB = os.environ.get("SIXTRIALS_WEB_BUILD", os.path.join(ROOT, "build-web"))
LEVEL_COUNT = int(os.environ.get("SIXTRIALS_LEVEL_COUNT", "6"))
LOAD_SECONDS = 180      # download, compile and the first frame, under a software GPU
RESULT_SECONDS = 600    # the longest bot game (a marbles duel, shadowed and antialiased) in real time, with room to spare


def page_state(page):
    return page.evaluate("({state: document.body.dataset.state || '', scene: document.body.dataset.scene || '',"
                         " result: document.body.dataset.result || '', buttons: document.body.dataset.buttons || '[]'})")


def pressable_buttons(page):
    return json.loads(page_state(page)["buttons"])


def find_button(page, *names):
    for button in pressable_buttons(page):
        if button["name"] in names:
            return button
    return None


def centre(rect):
    return rect["x"] + rect["w"] / 2, rect["y"] + rect["h"] / 2


class BrowserGameTest(unittest.TestCase):
    """One server and one browser for the class; a fresh tab for each test."""

    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(os.path.join(BUILD_WEB, "index.html")):
            raise unittest.SkipTest(f"no browser build in {BUILD_WEB}: run ./scripts/web.sh --build")
        cls.server = PageServer(BUILD_WEB, 0, quiet=True).start_in_background()
        cls.browser = Browser(log_path=os.path.join(BUILD_WEB, "chromium.log"))

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.shutdown()
        cls.server.server_close()

    def setUp(self):
        self.pages = []

    def tearDown(self):
        for page in self.pages:
            self.assertEqual(page.exceptions, [], "the page threw")
            page.close()

    def open_game(self, server=None, browser=None, phone=False, size=(540, 960), **query):
        page = (browser or self.browser).new_page()
        self.pages.append(page)
        if phone:
            page.emulate_phone()
        else:
            page.emulate_desktop(*size)
        address = (server or self.server).address
        page.open(address + "index.html?" + urllib.parse.urlencode({"test": 1, **query}))
        page.wait_for("document.body.dataset.state === 'running'", LOAD_SECONDS, "the first frame")
        return page

    def wait_result(self, page, timeout=RESULT_SECONDS):
        return page.wait_for("document.body.dataset.result", timeout, "a result page")

    def tap_button(self, page, *names, timeout=30):
        """Waits until one of the named buttons can be pressed, then taps its centre."""
        deadline = time.monotonic() + timeout
        while (button := find_button(page, *names)) is None:
            if time.monotonic() > deadline:
                self.fail(f"no pressable button {names}; pressable: {pressable_buttons(page)}")
            time.sleep(0.1)
        page.tap(*centre(button))
        return button

    def press_through_start_pages(self, page):
        """Taps whatever the start and tips pages offer until play begins (nothing left to press)."""
        quiet_since = None
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            buttons = pressable_buttons(page)
            if buttons:
                quiet_since = None
                page.tap(*centre(buttons[0]))
                time.sleep(0.6)
            elif quiet_since is None:
                quiet_since = time.monotonic()
            elif time.monotonic() - quiet_since > 1.5:
                return
            time.sleep(0.1)
        self.fail("the start pages never gave way to play")

    def test_the_first_frame_is_drawn_letterboxed_into_a_wide_window(self):
        page = self.open_game(size=(1280, 720), level=0, seed=1)
        time.sleep(1)
        png = page.screenshot()
        width, height, rows = decode_png(png)
        view_width = height * 9 / 16
        band = (width - view_width) / 2
        distinct, top_share = colour_spread(png, band + view_width * 0.1, height * 0.1,
                                            band + view_width * 0.9, height * 0.9)
        self.assertGreater(distinct, 20, "the game's view looks blank")
        self.assertLess(top_share, 0.85, "the game's view is mostly one colour")
        # The bands under the page's own buttons (sound, full screen: in the top corner) are bare.
        left_band = colour_spread(png, 0, height * 0.25, band - 8, height)
        right_band = colour_spread(png, band + view_width + 8, height * 0.25, width, height)
        self.assertEqual(left_band[0], 1, "the band left of the 9:16 view holds drawing")
        self.assertEqual(right_band[0], 1, "the band right of the 9:16 view holds drawing")

    def test_red_light_is_played_by_touch_on_a_phone_to_a_result_and_retried(self):
        page = self.open_game(phone=True, level=0, seed=1)
        self.assertEqual(page_state(page)["scene"], "0")
        self.press_through_start_pages(page)
        middle = (195, 500)
        deadline = time.monotonic() + RESULT_SECONDS
        while not page_state(page)["result"]:
            self.assertLess(time.monotonic(), deadline, "red light never ended")
            page.touch_down(*middle)
            time.sleep(1.0)
            page.touch_up()
            time.sleep(1.5)
        self.assertIn(page_state(page)["result"], ("win", "lose"))
        self.tap_button(page, "Retry")
        page.wait_for("document.body.dataset.result === ''", 30, "the level to start again")
        self.assertEqual(page_state(page)["scene"], "0")

    def test_a_tap_on_next_of_the_win_page_loads_the_next_level(self):
        page = self.open_game(phone=True, level=0, seed=1, autoplay=1)
        self.assertEqual(self.wait_result(page), "win")
        self.tap_button(page, "Next")
        page.wait_for("document.body.dataset.scene === '1'", 60, "the glass bridge to load")

    def test_every_level_is_won_by_its_bot(self):
        # A browser each: one browser draws all its tabs in one GPU process, which a software GPU
        # makes the bottleneck. Frames of 1/60 s whatever the clock says, so that each game is the
        # one the native build plays with this seed.
        browsers = [Browser() for _ in range(LEVEL_COUNT)]
        pages = {}
        try:
            for level, browser in enumerate(browsers):
                pages[level] = self.open_game(browser=browser, size=(360, 640), level=level, seed=1,
                                              autoplay=1, fixedstep=1)
            for level, page in pages.items():
                with self.subTest(level=level):
                    self.assertEqual(page_state(page)["scene"], str(level))
                    self.assertEqual(self.wait_result(page), "win")
        finally:
            for page in pages.values():
                self.assertEqual(page.exceptions, [], "the page threw")
            self.pages = [page for page in self.pages if page not in pages.values()]
            for browser in browsers:
                browser.close()

    def test_the_page_starts_again_with_the_network_off_once_opened(self):
        own_server = PageServer(BUILD_WEB, 0, quiet=True).start_in_background()
        try:
            page = self.open_game(server=own_server, size=(360, 640), level=1, seed=1)
            page.send("Runtime.evaluate", {"expression": "navigator.serviceWorker.ready.then(() => true)",
                                           "awaitPromise": True}, timeout=60)
        finally:
            own_server.shutdown()
            own_server.server_close()
        page.evaluate("window.beforeTheReload = true")
        page.reload()
        page.wait_for("!window.beforeTheReload && document.body.dataset.state === 'running'", LOAD_SECONDS,
                      "the first frame offline")
        self.assertEqual(page_state(page)["scene"], "1")


if __name__ == "__main__":
    unittest.main(verbosity=2)
