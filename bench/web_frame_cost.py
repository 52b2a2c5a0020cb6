#!/usr/bin/env python3
"""The page's cost a frame, level by level: each level's bot plays on the page in headless Chromium
(WebGL2 through SwiftShader) and the main thread's time in each turn of the game's loop is timed
through emscripten's main-loop hooks (Module.preMainLoop / postMainLoop): the game's frame, its
draw calls handed to the browser, its sound. Compare with bench_app_window_frame (the window's).

Usage, after ./scripts/web.sh --build: /usr/bin/python3 bench/web_frame_cost.py [SECONDS]
Prints a Markdown table: level, frames timed, mean and 95th percentile milliseconds a frame.
"""
import os
import sys
import time
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
sys.path.insert(0, os.path.join(ROOT, "scripts"))

from browser_test import BUILD_WEB, level_count  # noqa: E402  (the levels, as the game tells them)
from devtools import Browser  # noqa: E402
from serve_web import PageServer  # noqa: E402

# Turns that return at once (a display faster than the game's frame rate) draw nothing: not counted.
HOOKS = """(() => {
  window.frameMs = [];
  let start = 0;
  Module.preMainLoop = () => { start = performance.now(); };
  Module.postMainLoop = () => { const ms = performance.now() - start; if (ms > 0.05) window.frameMs.push(ms); };
  return true;
})()"""


def measure(browser, server, level, seconds):
    page = browser.new_page()
    try:
        page.emulate_desktop(540, 960)
        query = urllib.parse.urlencode({"level": level, "seed": 1, "autoplay": 1, "fixedstep": 1})
        page.open(server.address + "index.html?" + query)
        page.wait_for("document.body.dataset.state === 'running'", 180, "the first frame")
        page.evaluate(HOOKS)
        time.sleep(seconds)
        frames = sorted(page.evaluate("window.frameMs"))
    finally:
        page.close()
    if not frames:
        return 0, 0.0, 0.0
    return len(frames), sum(frames) / len(frames), frames[int(0.95 * (len(frames) - 1))]


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 10
    if not os.path.isfile(os.path.join(BUILD_WEB, "index.html")):
        sys.exit(f"no browser build in {BUILD_WEB}: run ./scripts/web.sh --build")
    server = PageServer(BUILD_WEB, 0, quiet=True).start_in_background()
    browser = Browser()
    try:
        print("| level | frames timed | mean ms a frame | 95th percentile ms |")
        print("| --- | --- | --- | --- |")
        for level in range(level_count()):
            count, mean, p95 = measure(browser, server, level, seconds)
            print(f"| {level} | {count} | {mean:.2f} | {p95:.2f} |", flush=True)
    finally:
        browser.close()
        server.shutdown()
        server.server_close()


if __name__ == "__main__":
    main()
