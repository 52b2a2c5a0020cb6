#!/usr/bin/env bash
# Builds the advertising tests with ThreadSanitizer in build-tsan/ and runs them: the SDK's worker
# thread and the main thread must share nothing unguarded. Extra arguments go to the test program
# (for example --gtest_filter=AdThreadTest.*).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSIXTRIALS_SANITIZE=thread -DSIXTRIALS_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$(( $(nproc) < 6 ? $(nproc) : 6 ))" --target test_ads
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}" ./build-tsan/test_ads "$@"
