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
levels=$("$(dirname "$0")/levels.sh" "$binary")
pids=()
for level in $levels; do
  for seed in $(seq 1 20); do
    name="$out/level$level-seed$seed"
    "$binary" --headless --level "$level" --seed "$seed" --autoplay --until-result --trace "$name.jsonl" 2>"$name.log" |
      sed -E 's/"wallMs":[0-9]+,//' >"$name.summary"
  done &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
echo "$(wc -w <<<"$levels") levels, seeds 1 to 20, in $out"
