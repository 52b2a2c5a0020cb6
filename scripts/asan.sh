#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs
# the whole test suite there, then a soak over every level. Any report fails the run, and so does
# a level the soak never won, lost or showed an advertisement after. Leaks in libraries that are
# not ours are suppressed in scripts/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
jobs="$(( $(nproc) < 8 ? $(nproc) : 8 ))"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSIXTRIALS_SANITIZE=address -DSIXTRIALS_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1 ${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1 ${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 ${LSAN_OPTIONS:-}"
# The GL driver's shader cache writes from a thread of its own; when a window closes while it is
# still writing, the leak checker's stop-the-world pass crashes ("Tracer caught signal 11") and the
# run ends with exit 1 though nothing leaked. Without the cache the driver starts no such thread.
export MESA_SHADER_CACHE_DISABLE=true
(cd build-asan && ctest -j"$jobs" --output-on-failure)

# The soak: four hours of game over every level (random input, the levels' bots and hands off in
# stretches). Any sanitizer report fails it, and so does a level that went without a win, a lose or
# an advertisement.
soak_seconds="${SOAK_SECONDS:-14400}"
echo "Soak (build-asan/sixtrials --headless --monkey 1 --seconds $soak_seconds):"
if ! ./build-asan/sixtrials --headless --monkey 1 --seconds "$soak_seconds" >build-asan/soak.out 2>build-asan/soak.log; then
  tail -40 build-asan/soak.log
  exit 1
fi
# The monkey's line: {"monkey":{...,"levels":[{"visits":..,...},{...}]}}
levels="$(tail -1 build-asan/soak.out | sed -e 's/.*"levels":\[{//' -e 's/}\]}}$//' -e 's/},{/\n/g')"
count() { grep -o "\"$1\":[0-9]*" <<<"$2" | cut -d: -f2; }
level=0
failed=0
while read -r counts; do
  wins="$(count wins "$counts")" loses="$(count loses "$counts")"
  interstitials="$(count interstitials "$counts")" rewarded="$(count rewarded "$counts")"
  echo "  level $level: $(count visits "$counts") visits, $wins wins, $loses loses, $interstitials interstitials, $rewarded rewarded videos"
  if [ "${wins:-0}" -eq 0 ] || [ "${loses:-0}" -eq 0 ] || [ $(( ${interstitials:-0} + ${rewarded:-0} )) -eq 0 ]; then
    echo "  level $level went without a win, a lose or an advertisement"
    failed=1
  fi
  level=$((level + 1))
done <<<"$levels"
[ "$level" -gt 0 ] || { echo "  no monkey summary in build-asan/soak.out"; failed=1; }
exit "$failed"
