#!/usr/bin/env bash
# Plays every level's bot headless on seeds 1 to 20 (SEEDS overrides) with two game binaries and
# compares what they did byte for byte: the trace (--trace) and the summary line (without its wall
# time) of a run to the result page, and of a run of a fixed 30 s that goes on past it.
# Usage: scripts/compare-bot-traces.sh BASE_BINARY NEW_BINARY
# IGNORE_TYPES="sound" leaves the trace lines of those types (space-separated) out of the comparison:
# a build that adds a kind of line compares with one that had none.
# Exits 0 when every run matched, 1 when one differed (the differing runs are listed), 2 on bad use.
set -euo pipefail

if [ $# -ne 2 ] || [ ! -x "$1" ] || [ ! -x "$2" ]; then
  echo "usage: $0 BASE_BINARY NEW_BINARY (both executable)" >&2
  exit 2
fi
base="$(realpath "$1")"
new="$(realpath "$2")"
seeds="${SEEDS:-$(seq 1 20)}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# The levels are those the base binary's build list holds, as it tells them.
levels=($("$(dirname "$0")/levels.sh" "$base")) || exit 2

# Runs one play; its trace and summary (wall time dropped) land in $out/<name>.
play() {
  local binary="$1" name="$2"
  shift 2
  "$binary" --headless --autoplay --trace "$out/$name.trace" "$@" 2>"$out/$name.stderr" |
    sed -E 's/,"wallMs":[0-9]+//' >"$out/$name.summary"
  for type in ${IGNORE_TYPES:-}; do
    grep -v "\"type\":\"$type\"" "$out/$name.trace" >"$out/$name.kept" || true
    mv "$out/$name.kept" "$out/$name.trace"
  done
}

runs=0
differed=()
for level in "${levels[@]}"; do
  for seed in $seeds; do
    for mode in result fixed; do
      args=(--level "$level" --seed "$seed")
      if [ "$mode" = result ]; then args+=(--until-result); else args+=(--seconds 30); fi
      play "$base" "base" "${args[@]}"
      play "$new" "new" "${args[@]}"
      runs=$((runs + 1))
      if ! cmp -s "$out/base.trace" "$out/new.trace" || ! cmp -s "$out/base.summary" "$out/new.summary" ||
         ! cmp -s "$out/base.stderr" "$out/new.stderr"; then
        differed+=("level $level seed $seed ($mode)")
      fi
    done
  done
done

echo "levels ${levels[*]}, seeds $(echo $seeds | tr '\n' ' '): $runs runs on each binary"
if [ ${#differed[@]} -eq 0 ]; then
  echo "every trace, summary and log identical"
  exit 0
fi
echo "${#differed[@]} runs differ:"
printf '  %s\n' "${differed[@]}"
exit 1
