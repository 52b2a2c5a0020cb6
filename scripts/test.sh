#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, then the threaded advertising tests under
# ThreadSanitizer, the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer with
# a random-input soak over every level, each parser's fuzz target for a bounded time
# (FUZZ_SECONDS, default 30), and the browser version: its Node build against the native one on
# every level's bot, and the page in a real headless Chromium. See docs/reliability.md, docs/web.md.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh web
# The browser build's libraries take minutes to build the first time, much of it one configure
# step after another: it goes on beside the desktop's tests.
mkdir -p build-web
./scripts/web.sh --build > build-web/web-build.log 2>&1 &
web_build=$!
./scripts/build.sh
(cd build && ctest -j"$(nproc)" --output-on-failure)
./scripts/tsan.sh
./scripts/asan.sh
./scripts/fuzz.sh
if ! wait "$web_build"; then
  tail -n 40 build-web/web-build.log
  echo "test.sh: the browser build failed (build-web/web-build.log)" >&2
  exit 1
fi
./scripts/compare-web-native.sh
./scripts/browser-test.sh
