#!/usr/bin/env python3
"""Takes the README's picture of the page: the browser build (build-web/, or SIXTRIALS_WEB_BUILD)
served on 127.0.0.1 and opened in a phone-sized headless Chromium (390 x 844 at one device pixel a CSS pixel), red
light played by its bot on seed 1, pictured SECONDS after its first frame.

Usage: scripts/web-screenshot.py OUT.png [SECONDS]"""
import os
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))

from devtools import Browser  # noqa: E402
from serve_web import PageServer  # noqa: E402


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        sys.exit(2)
    out, seconds = sys.argv[1], float(sys.argv[2]) if len(sys.argv) == 3 else 4.0
    build = os.environ.get("SIXTRIALS_WEB_BUILD", os.path.join(ROOT, "build-web"))
    if not os.path.isfile(os.path.join(build, "index.html")):
        sys.exit(f"no browser build in {build}: run ./scripts/web.sh --build")
    server = PageServer(build, 0, quiet=True).start_in_background()
    browser = Browser()
    try:
        page = browser.new_page()
        page.emulate_phone(390, 844, scale=1)
        page.open(server.address + "index.html?level=0&seed=1&autoplay=1&fixedstep=1")
        page.wait_for("document.body.dataset.state === 'running'", 180, "the first frame")
        time.sleep(seconds)
        with open(out, "wb") as file:
            file.write(page.screenshot())
    finally:
        browser.close()
        server.shutdown()
        server.server_close()


if __name__ == "__main__":
    main()
