#!/usr/bin/env bash
# Builds the browser version (./scripts/web.sh --build) and plays it in a real headless Chromium
# through the DevTools protocol: the first frame, red light by touch on a phone, every level's bot
# to a win, a result page's button, and a start with the network off (tests/web/).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh web
./scripts/web.sh --dist
# Debian's python3: the test needs nothing beyond its standard library.
/usr/bin/python3 -m unittest discover -s tests/web -p '*_test.py' -v
