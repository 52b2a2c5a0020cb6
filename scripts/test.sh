#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, then the threaded advertising tests under
# ThreadSanitizer, the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer with
# a short random-input soak over every level, and each parser's fuzz target for a bounded time
# (FUZZ_SECONDS, default 30). See docs/reliability.md.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
(cd build && ctest -j"$(nproc)" --output-on-failure)
./scripts/tsan.sh
./scripts/asan.sh
./scripts/fuzz.sh
