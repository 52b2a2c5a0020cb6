"""The browser build played in a real headless Chromium, as a player plays it.

Every press is a mouse or touch event that the browser dispatches to the page; the test only reads
what the page tells (its body's data attributes, the console, a screenshot). Run it after
./scripts/web.sh --build, with Debian's python3: python3 -m unittest discover -s tests/web
"""
import glob
import gzip
import json
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import time
import unittest
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "scripts"))

from devtools import Browser, DevToolsError  # noqa: E402
from pixels import colour_spread, decode_png  # noqa: E402
from serve_web import PageServer, brotli_available  # noqa: E402

BUILD_WEB = os.environ.get("SIXTRIALS_WEB_BUILD", os.path.join(ROOT, "build-web"))
LOAD_SECONDS = 180      # download, compile and the first frame, under a software GPU
RESULT_SECONDS = 1200   # every bot game to its result, the longest (a marbles duel, shadowed and antialiased) in real time, with room to spare


def level_count():
    """The build list's length, as the game itself tells it: levels are asked for until one is not
    in the build list."""
    headless = [shutil.which("node") or "node", "--liftoff", os.path.join(BUILD_WEB, "sixtrials-headless.js")]
    level = 0
    while True:
        run = subprocess.run([*headless, "--headless", "--level", str(level), "--seconds", "0.02"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            if "not in the build list" not in run.stderr:
                raise RuntimeError(f"the Node game failed at --level {level}: {run.stderr.strip()}")
            return level
        level += 1


# Where the page's controls and the game's view are, in CSS pixels of the page.
LAYOUT = """(() => {
  const box = (r) => ({left: r.left, top: r.top, right: r.right, bottom: r.bottom, height: r.bottom - r.top});
  const canvas = document.getElementById('game').getBoundingClientRect();
  const width = Math.min(canvas.width, canvas.height * 9 / 16), height = width * 16 / 9;
  const left = canvas.left + (canvas.width - width) / 2, top = canvas.top + (canvas.height - height) / 2;
  return {view: {left, top, right: left + width, bottom: top + height},
          controls: [...document.querySelectorAll('#controls > *')].filter((e) => !e.hidden)
                      .map((e) => box(e.getBoundingClientRect())),
          turnCard: !document.getElementById('turn-phone').hidden};
})()"""


def overlap(a, b, slack=0.5):
    return (min(a["right"], b["right"]) - max(a["left"], b["left"]) > slack and
            min(a["bottom"], b["bottom"]) - max(a["top"], b["top"]) > slack)


def hide_and_show(page):
    """The page hidden (another app or tab in front) and shown again, as the browser tells it."""
    for hidden in (True, False):
        page.evaluate(f"""Object.defineProperty(document, 'hidden', {{value: {str(hidden).lower()}, configurable: true}});
                         Object.defineProperty(document, 'visibilityState',
                                               {{value: '{"hidden" if hidden else "visible"}', configurable: true}});
                         document.dispatchEvent(new Event('visibilitychange'))""")
        time.sleep(0.5)


def page_state(page):
    return page.evaluate("({state: document.body.dataset.state || '', scene: document.body.dataset.scene || '',"
                         " result: document.body.dataset.result || '', paused: document.body.dataset.paused || '',"
                         " buttons: document.body.dataset.buttons || '[]'})")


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
        # A host that compresses, as almost every static host does.
        cls.server = PageServer(BUILD_WEB, 0, quiet=True, encoding="gzip").start_in_background()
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
            self.assertEqual(page.console_errors, [], "the page wrote errors")
            page.close()

    def open_game(self, server=None, browser=None, phone=False, size=(540, 960), wait=True, **query):
        page = (browser or self.browser).new_page()
        self.pages.append(page)
        if phone:
            page.emulate_phone(*(size if size != (540, 960) else (390, 844)))
        else:
            page.emulate_desktop(*size)
        address = (server or self.server).address
        page.open(address + "index.html?" + urllib.parse.urlencode({"test": 1, **query}))
        if wait:
            page.wait_for("document.body.dataset.state === 'running'", LOAD_SECONDS, "the first frame")
            # The bar counted the bytes as they came, whatever the host's compression did to them.
            self.assertEqual(page.evaluate("document.getElementById('progress').getAttribute('aria-valuenow')"), "100")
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

    def test_red_light_lost_by_touch_buzzes_then_the_skip_ad_closes_by_its_close_at_390x664(self):
        # A phone browser with its bars showing: the ad card's Close is near the page's own controls.
        page = self.open_game(phone=True, size=(390, 664), level=0, seed=1)
        page.evaluate("window.buzzes = []; navigator.vibrate = (ms) => { buzzes.push(ms); return true; }")
        self.press_through_start_pages(page)
        page.touch_down(195, 400)  # walking on through the red light
        self.assertEqual(self.wait_result(page), "lose")
        page.touch_up()
        self.assertEqual(len(page.evaluate("buzzes")), 1, "the phone buzzes once when the player is eliminated")
        self.tap_button(page, "Skip")
        deadline = time.monotonic() + 30
        while (close := find_button(page, "AdClose")) is None:
            self.assertLess(time.monotonic(), deadline, "the skip's advertisement never showed its Close")
            time.sleep(0.1)
        page.tap(close["x"] + close["w"] / 2, close["y"] + 2)  # the top edge of Close
        page.wait_for("!(document.body.dataset.buttons || '').includes('AdClose')", 5, "the advertisement to close")
        self.assertFalse(page.evaluate("!!document.fullscreenElement"), "the tap went to the page's Full screen")

    def test_back_from_hidden_the_level_waits_for_a_tap(self):
        page = self.open_game(phone=True, level=0, seed=1)
        self.press_through_start_pages(page)
        hide_and_show(page)
        self.assertEqual(page_state(page)["paused"], "tap")
        waited_at = page.evaluate("document.body.dataset.runTime")
        time.sleep(2)
        self.assertEqual(page.evaluate("document.body.dataset.runTime"), waited_at, "the game ran before the tap")
        page.tap(195, 500)
        page.wait_for("document.body.dataset.paused === ''", 5, "the tap to continue the game")
        page.wait_for(f"document.body.dataset.runTime !== '{waited_at}'", 5, "the game to go on after the tap")

    def test_the_page_s_controls_never_cover_the_game_s_view(self):
        page = self.open_game(phone=True, size=(390, 844), level=0, seed=1)
        sizes = [(320, 480, True), (390, 664, True), (390, 844, True), (768, 1024, True), (844, 390, True),
                 (480, 320, True), (1024, 768, True), (320, 480, False), (480, 320, False), (600, 600, False),
                 (1280, 720, False), (720, 1280, False)]
        for width, height, phone in sizes:
            with self.subTest(width=width, height=height, phone=phone):
                if phone:
                    page.emulate_phone(width, height, 3)
                else:
                    page.emulate_desktop(width, height)
                time.sleep(0.8)
                layout = page.evaluate(LAYOUT)
                if phone and width > height and height <= 540:
                    self.assertTrue(layout["turnCard"], "a phone on its side is asked to turn")
                    continue
                self.assertFalse(layout["turnCard"])
                for control in layout["controls"]:
                    self.assertFalse(overlap(control, layout["view"]), f"{control} covers the view {layout['view']}")
                    if phone:
                        self.assertGreaterEqual(control["height"], 44, "a finger's size")

    def test_a_mangled_link_says_so_and_offers_a_clean_start(self):
        page = self.open_game(phone=True, size=(320, 568), wait=False, level="abc", seed="9" * 300, autoplay=1)
        page.wait_for("!document.getElementById('problem').hidden", LOAD_SECONDS, "the message")
        problem = page.evaluate("""(() => { const p = document.getElementById('problem');
            const d = p.querySelector('.detail'), a = p.querySelector('a.start');
            return {title: p.querySelector('.title').textContent, detail: d.textContent,
                    wraps: d.scrollWidth <= d.clientWidth && p.scrollWidth <= p.clientWidth, href: a.href}; })()""")
        self.assertIn("--level", problem["detail"])
        self.assertTrue(problem["wraps"], "a long value runs off the screen")
        query = urllib.parse.parse_qs(urllib.parse.urlparse(problem["href"]).query)
        self.assertNotIn("level", query)
        self.assertEqual(query.get("autoplay"), ["1"], "only the refused option is dropped")
        page.open(problem["href"])  # the seed is refused next: its own message and link
        page.wait_for("!document.getElementById('problem').hidden && "
                      "document.querySelector('#problem .detail').textContent.includes('--seed')", LOAD_SECONDS)
        page.open(page.evaluate("document.querySelector('#problem a.start').href"))
        page.wait_for("document.body.dataset.state === 'running'", LOAD_SECONDS, "the game from the clean link")

    def test_a_tap_on_next_of_the_win_page_loads_the_next_level(self):
        page = self.open_game(phone=True, level=0, seed=1, autoplay=1)
        self.assertEqual(self.wait_result(page), "win")
        self.tap_button(page, "Next")
        page.wait_for("document.body.dataset.scene === '1'", 60, "the glass bridge to load")

    def test_every_level_is_won_by_its_bot(self):
        # A browser each: one browser draws all its tabs in one GPU process, which a software GPU
        # makes the bottleneck. Frames of 1/60 s whatever the clock says, so that each game is the
        # one the native build plays with this seed.
        # A host that compresses with brotli and sends no lengths: the connection's end ends a file.
        server = PageServer(BUILD_WEB, 0, quiet=True, encoding="br" if brotli_available() else "gzip",
                            send_length=False).start_in_background()
        browsers = [Browser() for _ in range(level_count())]
        pages = {}
        results = {}
        closed = set()
        try:
            for level, browser in enumerate(browsers):
                pages[level] = self.open_game(server=server, browser=browser, size=(360, 640), level=level, seed=1,
                                              autoplay=1, fixedstep=1)
            for level, page in pages.items():
                with self.subTest(level=level):
                    self.assertEqual(page_state(page)["scene"], str(level))
            # A browser closes as soon as its level shows its result, so that the longest game (the
            # marbles duel) does not share the machine with games that are over.
            deadline = time.monotonic() + RESULT_SECONDS
            while len(results) < len(pages) and time.monotonic() < deadline:
                for level, page in pages.items():
                    if level in results:
                        continue
                    result = page.evaluate("document.body.dataset.result || ''")
                    if result:
                        results[level] = result
                        self.assertEqual(page.exceptions, [], "the page threw")
                        browsers[level].close()
                        closed.add(level)
                time.sleep(0.2)
            for level in pages:
                with self.subTest(level=level):
                    self.assertEqual(results.get(level), "win", f"no win within {RESULT_SECONDS} s")
        finally:
            for level, page in pages.items():
                if level not in closed:
                    self.assertEqual(page.exceptions, [], "the page threw")
            self.pages = [page for page in self.pages if page not in pages.values()]
            for level, browser in enumerate(browsers):
                if level not in closed:
                    browser.close()
            server.stop()

    def test_the_service_worker_keeps_the_first_visit_moves_to_a_new_build_and_starts_offline(self):
        folder = tempfile.mkdtemp(prefix="sixtrials-page-")
        try:
            shutil.copytree(BUILD_WEB, folder, dirs_exist_ok=True,
                            ignore=shutil.ignore_patterns("CMakeFiles", "*.o", "*.a", "sixtrials-headless*"))
            self.check_the_service_worker(folder)
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def check_the_service_worker(self, folder):
        server = PageServer(folder, 0, quiet=True).start_in_background()  # a host that does not compress
        try:
            page = self.open_game(server=server, size=(360, 640), level=1, seed=1)
            first_build = page.evaluate("document.documentElement.dataset.build")
            page.wait_for("navigator.serviceWorker.ready.then(() => true)", 60, "the service worker")
            for name in ("/page.js", "/page.css", "/sixtrials.js", "/sixtrials.wasm", "/sixtrials.data"):
                self.assertEqual(server.requests[name], 1, f"{name} was fetched {server.requests[name]} times")

            # A new build is published: the next start still plays the kept one at once, and the
            # one after it the new build.
            with open(os.path.join(folder, "page.css"), "a") as css:
                css.write("/* a new build */\n")
            new_build = subprocess.run([sys.executable, os.path.join(ROOT, "app/web/stamp_page.py"),
                                        os.path.join(ROOT, "app/web/page"), folder],
                                       check=True, stdout=subprocess.PIPE, text=True).stdout.strip()
            self.assertNotEqual(new_build, first_build)
            self.reload_and_wait(page)
            page.wait_for(f"caches.keys().then((keys) => keys.join(' ') === 'sixtrials-{new_build}')", 60,
                          "the new build's worker to take over")
            self.reload_and_wait(page)
            self.assertEqual(page.evaluate("document.documentElement.dataset.build"), new_build)
            # A network that would take minutes for the build: the kept one starts at once.
            page.throttle(64_000, 2000)
            self.reload_and_wait(page, seconds=30)
        finally:
            server.stop()
        self.reload_and_wait(page)  # the network gone
        self.assertEqual(page.evaluate("document.documentElement.dataset.build"), new_build)
        self.assertEqual(page_state(page)["scene"], "1")

    def test_the_release_archive_holds_only_the_page_and_plays_from_a_clean_folder(self):
        archives = glob.glob(os.path.join(BUILD_WEB, "sixtrials-web-*.tar.gz"))
        if not archives:
            self.skipTest("no release archive: scripts/web.sh --dist makes it")
        with open(os.path.join(BUILD_WEB, "page-files.txt")) as listing:
            page_files = set(listing.read().split())
        folder = tempfile.mkdtemp(prefix="sixtrials-dist-")
        try:
            with tarfile.open(max(archives, key=os.path.getmtime)) as archive:
                for member in archive.getmembers():
                    self.assertTrue(member.isfile() and not os.path.isabs(member.name) and ".." not in member.name,
                                    member.name)
                archive.extractall(folder)
            (top,) = os.listdir(folder)
            root = os.path.join(folder, top)
            names = set(os.listdir(root))
            self.assertEqual({name.removesuffix(".gz").removesuffix(".br") for name in names},
                             page_files | {"README.txt"} | ({"LICENSE"} & names))
            for name in names:
                path = os.path.join(root, name)
                with open(path, "rb") as file:
                    stored = file.read()
                if name.endswith(".gz"):
                    self.assertEqual(gzip.decompress(stored), open(path[:-3], "rb").read(), name)
                elif name.endswith(".br"):
                    unpacked = subprocess.run(["brotli", "-d", "-c", path], check=True, stdout=subprocess.PIPE).stdout
                    self.assertEqual(unpacked, open(path[:-3], "rb").read(), name)
            self.assertIn("sixtrials.wasm.gz", names)
            # A host that sends the stored copies as they are.
            encoding = "br" if "sixtrials.wasm.br" in names else "gzip"
            server = PageServer(root, 0, quiet=True, encoding=encoding).start_in_background()
            try:
                page = self.open_game(server=server, size=(360, 640), level=0, seed=1, autoplay=1, fixedstep=1)
                page.wait_for("Number(document.body.dataset.runTime) > 2", 60, "two seconds of play")
            finally:
                server.stop()
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def reload_and_wait(self, page, seconds=LOAD_SECONDS):
        page.evaluate("window.beforeTheReload = true")
        page.reload()
        page.wait_for("!window.beforeTheReload && document.body.dataset.state === 'running'", seconds,
                      "the first frame after a reload")

if __name__ == "__main__":
    unittest.main(verbosity=2)
