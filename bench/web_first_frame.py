#!/usr/bin/env python3
"""How soon the page shows its first frame over a phone's network, and how fast it then draws.

Cold starts (a new profile, the browser's cache off) in Debian's headless Chromium, with DevTools'
own network throttling, from a host that sends files as they are, one that compresses with gzip
and one with brotli; the time is the page's own, from the navigation to the first frame drawn
(body's data-first-frame-ms). With --fps, the frame rate of each level's bot on a phone (390 x 844
at pixel ratio 3, WebGL through SwiftShader) with the canvas at the page's cap and at the full
ratio. Run after scripts/web.sh --build:
    python3 bench/web_first_frame.py [--runs N] [--fps | --fps-only]
"""
import argparse
import os
import statistics
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
sys.path.insert(0, os.path.join(ROOT, "scripts"))

from browser_test import BUILD_WEB, level_count  # noqa: E402
from devtools import Browser  # noqa: E402
from serve_web import PageServer, brotli_available  # noqa: E402

PROFILES = [  # name, download bits per second, latency ms, CPU slowdown
    ("9 Mbps / 60 ms", 9_000_000, 60, 1),
    ("slow 4G: 1.6 Mbps / 150 ms / CPU x4", 1_600_000, 150, 4),
]
COUNT_FRAMES = """new Promise((done) => { let frames = 0; const start = performance.now();
  const tick = () => { frames++; if (performance.now() - start < 5000) requestAnimationFrame(tick);
                       else done(frames * 1000 / (performance.now() - start)); };
  requestAnimationFrame(tick); })"""


def first_frame_seconds(server, profile, runs):
    _, bits, latency, cpu = profile
    times = []
    for _ in range(runs):
        browser = Browser()
        try:
            page = browser.new_page()
            page.emulate_phone()
            page.throttle(bits, latency, cpu)
            page.open(server.address + "index.html?level=0&seed=1")
            page.wait_for("document.body.dataset.firstFrameMs", 180, "the first frame")
            times.append(int(page.evaluate("document.body.dataset.firstFrameMs")) / 1000)
        finally:
            browser.close()
    return statistics.median(times)


def frame_rates(server):
    rows = []
    for level in range(level_count()):
        rates = []
        for cap in (3, 2):
            browser = Browser()
            try:
                page = browser.new_page()
                page.emulate_phone(390, 844, 3)
                page.open(server.address + f"index.html?level={level}&seed=1&autoplay=1&maxpixelratio={cap}")
                page.wait_for("document.body.dataset.state === 'running'", 180, "the first frame")
                time.sleep(2)
                rates.append(page.evaluate(COUNT_FRAMES))
            finally:
                browser.close()
        rows.append((level, *rates))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=3, help="cold starts per host and network (the median)")
    parser.add_argument("--fps", action="store_true", help="also each level's frame rate at pixel ratio 3")
    parser.add_argument("--fps-only", action="store_true", help="only the frame rates")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(BUILD_WEB, "index.html")):
        print(f"web_first_frame: no page in {BUILD_WEB}: run ./scripts/web.sh --build", file=sys.stderr)
        return 2
    hosts = ["identity", "gzip"] + (["br"] if brotli_available() else [])
    profiles = [] if args.fps_only else PROFILES
    if profiles:
        print("| network | " + " | ".join(f"{host} host" for host in hosts) + " |")
        print("| --- |" + " --- |" * len(hosts))
    for profile in profiles:
        cells = []
        for host in hosts:
            server = PageServer(BUILD_WEB, 0, quiet=True, encoding=host).start_in_background()
            try:
                cells.append(f"{first_frame_seconds(server, profile, args.runs):.2f} s")
            finally:
                server.stop()
        print(f"| {profile[0]} | " + " | ".join(cells) + " |", flush=True)
    if args.fps or args.fps_only:
        server = PageServer(BUILD_WEB, 0, quiet=True).start_in_background()
        try:
            print("\n| level | frames/s, canvas at ratio 3 | frames/s, capped at 2 |\n| --- | --- | --- |")
            for level, full, capped in frame_rates(server):
                print(f"| {level} | {full:.0f} | {capped:.0f} |", flush=True)
        finally:
            server.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
