#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, the Debian package's checks, then the threaded
# advertising tests under ThreadSanitizer, the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer with a random-input soak over every level, each parser's fuzz target
# on a fixed number of inputs (FUZZ_RUNS, default 300000), and the browser version: its Node build
# against the native one on every level's bot, and the page in a real headless Chromium. See
# docs/reliability.md, docs/web.md.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh web
./scripts/build.sh
(cd build && ctest -j"$(nproc)" --output-on-failure)
./scripts/package-check.sh
./scripts/tsan.sh
./scripts/asan.sh
./scripts/fuzz.sh
# The browser's build comes after the desktop's suites, not beside them: the window tests picture
# what a virtual X server shows, and a machine loaded by a build beside them makes that server
# late to move and resize the window.
./scripts/web.sh --build
./scripts/compare-web-native.sh
./scripts/browser-test.sh
