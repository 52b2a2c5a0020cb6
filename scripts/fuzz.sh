#!/usr/bin/env bash
# Builds the parsers' fuzz targets with clang's libFuzzer (and AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each on FUZZ_RUNS inputs (default 300000)
# from its seed corpus in fuzz/corpus/ and the fuzzer's random seed FUZZ_SEED (default 1): every
# machine, busy or idle, tries the same inputs, so a commit passes or fails the same everywhere.
# Crashes go to build-fuzz/crashes/. To look further, give FUZZ_SECONDS (a time bound instead of a
# count; new inputs then collect in build-fuzz/corpus/ from run to run) or another FUZZ_SEED (0: a
# random one); neither is the test command's. Inputs may be as long as nesting and size
# matter to each parser: 128 KB of settings (a dotted key nested 40,000 deep is 80 KB), 16 KB of
# input script (a file name of 4,000 characters and its text), 4 KB of policy string.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
seconds="${FUZZ_SECONDS:-}"
runs="${FUZZ_RUNS:-300000}"
seed="${FUZZ_SEED:-1}"
jobs="$(( $(nproc) < 8 ? $(nproc) : 8 ))"
targets=(fuzz_input_script fuzz_settings fuzz_ad_policy)
declare -A max_len=([fuzz_input_script]=16384 [fuzz_settings]=131072 [fuzz_ad_policy]=4096)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSIXTRIALS_SANITIZE=fuzzer \
  -DBUILD_TESTING=OFF -DSIXTRIALS_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target "${targets[@]}"
mkdir -p build-fuzz/crashes
for target in "${targets[@]}"; do
  name="${target#fuzz_}"
  if [ -n "$seconds" ]; then
    bound=(-max_total_time="$seconds")
    echo "== $target: ${seconds}s"
  else
    # A counted run starts from the committed corpus alone, so it repeats exactly.
    rm -rf "build-fuzz/corpus/$name"
    bound=(-runs="$runs")
    echo "== $target: $runs inputs"
  fi
  mkdir -p "build-fuzz/corpus/$name"
  dict=()
  [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS="detect_leaks=1 ${ASAN_OPTIONS:-}" "./build-fuzz/$target" "${bound[@]}" -seed="$seed" -timeout=10 \
    -rss_limit_mb=2048 -max_len="${max_len[$target]}" -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$name-" "${dict[@]}" \
    "build-fuzz/corpus/$name" "fuzz/corpus/$name" >"$log" 2>&1 || status=$?
  grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log"
    echo "$target failed (exit $status); the input is in build-fuzz/crashes/"
    exit 1
  fi
done
