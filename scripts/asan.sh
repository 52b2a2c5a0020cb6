#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs
# the whole test suite there, then a short random-input soak over every level. Any report fails
# the run. Leaks in libraries that are not ours are suppressed in scripts/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
jobs="$(( $(nproc) < 8 ? $(nproc) : 8 ))"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSIXTRIALS_SANITIZE=address -DSIXTRIALS_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1 ${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1 ${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 ${LSAN_OPTIONS:-}"
(cd build-asan && ctest -j"$jobs" --output-on-failure)

# A short random-input soak over every level: any sanitizer report fails it.
echo "Random-input soak (build-asan/sixtrials --headless --monkey 1 --seconds 3600):"
if ! ./build-asan/sixtrials --headless --monkey 1 --seconds 3600 2>build-asan/soak.log; then
  tail -40 build-asan/soak.log
  exit 1
fi
