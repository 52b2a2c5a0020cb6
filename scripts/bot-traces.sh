#!/usr/bin/env bash
# Plays every level of the build list with its bot, headless, for seeds 1 to 20, and writes each
# run's trace and summary (without its wall-clock time) into DIR: two such folders from two builds
# compare byte for byte when a change kept the game's behaviour.
#   scripts/bot-traces.sh DIR [BINARY]        BINARY defaults to build/sixtrials
#   diff -r BEFORE AFTER && echo "the same game"
set -euo pipefail
out="${1:?usage: scripts/bot-traces.sh DIR [BINARY]}"
binary="${2:-build/sixtrials}"
mkdir -p "$out"
level=0
pids=()
# The build list's length is found by asking for levels until one is refused (exit code 2).
while "$binary" --headless --level "$level" --seconds 0.02 >/dev/null 2>&1; do
  for seed in $(seq 1 20); do
    name="$out/level$level-seed$seed"
    "$binary" --headless --level "$level" --seed "$seed" --autoplay --until-result --trace "$name.jsonl" 2>"$name.log" |
      sed -E 's/"wallMs":[0-9]+,//' >"$name.summary"
  done &
  pids+=($!)
  level=$((level + 1))
done
for pid in "${pids[@]}"; do wait "$pid"; done
echo "$level levels, seeds 1 to 20, in $out"
