#!/usr/bin/env bash
# Plays every level's bot on seeds 1..20 (SEEDS=N for fewer) in the native build and in the Node
# build of the browser version, and shows they end the same: the same result at the same frame and
# game time. Their traces are compared too; a trace that differs is reported with its first
# differing line (docs/web.md says where the maths libraries may make them differ). The levels are
# those of the native binary's build list (scripts/levels.sh); LEVELS="0 3" plays some of them.
# Then an hour's soak (--monkey 1) on both must print the same lines.
# Needs build/sixtrials and build-web/sixtrials-headless.js (scripts/build.sh, scripts/web.sh --build).
# Node starts the module in its baseline compiler here (--liftoff): the outcome, not the speed.
set -euo pipefail
cd "$(dirname "$0")/.."

native=build/sixtrials
web=build-web/sixtrials-headless.js
[ -x "$native" ] || { echo "compare-web-native: $native is missing (scripts/build.sh)" >&2; exit 2; }
[ -f "$web" ] || { echo "compare-web-native: $web is missing (scripts/web.sh --build)" >&2; exit 2; }
seeds="${SEEDS:-20}"
levels="${LEVELS:-$(./scripts/levels.sh "$native" | xargs)}"
jobs="${WEB_JOBS:-8}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SECONDS=0

# One level and seed, both builds: "level seed native-summary web-summary trace-verdict".
run_one() {
    local level=$1 seed=$2 dir=$3
    local args=(--headless --level "$level" --seed "$seed" --autoplay --until-result)
    local n w
    n=$("$native" "${args[@]}" --trace "$dir/n-$level-$seed.jsonl" 2>/dev/null | head -1)
    w=$(node --liftoff "$web" "${args[@]}" --trace "$dir/w-$level-$seed.jsonl" 2>/dev/null | head -1)
    local verdict=same
    if ! cmp -s "$dir/n-$level-$seed.jsonl" "$dir/w-$level-$seed.jsonl"; then
        verdict="differs-at-line-$(cmp "$dir/n-$level-$seed.jsonl" "$dir/w-$level-$seed.jsonl" 2>/dev/null |
            grep -o 'line [0-9]*' | cut -d' ' -f2)"
    fi
    rm -f "$dir/n-$level-$seed.jsonl" "$dir/w-$level-$seed.jsonl"
    printf '%s %s %s %s %s\n' "$level" "$seed" "$n" "$w" "$verdict"
}
export -f run_one
export native web

for level in $levels; do for seed in $(seq 1 "$seeds"); do echo "$level $seed"; done; done |
    xargs -P "$jobs" -n 2 bash -c 'run_one "$0" "$1" '"$work" >"$work/results"

# The summary line without its wall-clock time: level, result, game time, frames, seed.
strip() { sed -E 's/,"wallMs":[0-9]+//'; }
status=0
printf '%-6s %-6s %-10s %-10s %s\n' level runs "same end" "same trace" "results (native)"
for level in $levels; do
    runs=0 same=0 traces=0 results=""
    while read -r l s n w verdict; do
        [ "$l" = "$level" ] || continue
        runs=$((runs + 1))
        if [ -n "$n" ] && [ "$(echo "$n" | strip)" = "$(echo "$w" | strip)" ]; then
            same=$((same + 1))
        else
            echo "level $l seed $s: native $n, web $w" >&2
            status=1
        fi
        [ "$verdict" = same ] && traces=$((traces + 1)) || echo "level $l seed $s: trace $verdict" >&2
        results+=$(echo "$n" | grep -o '"result":"[a-z]*"' | cut -d'"' -f4 | cut -c1)
    done < <(sort -n -k1 -k2 "$work/results")
    printf '%-6s %-6s %-10s %-10s %s\n' "$level" "$runs" "$same" "$traces" "$results"
done

# A soak is the same game on both builds too: the monkey's numbers are the game's own, not a
# standard library's. An hour of it, seed 1: the summary and the monkey's line alike.
soak=(--headless --monkey 1 --seconds 3600)
n=$("$native" "${soak[@]}" 2>/dev/null | strip)
w=$(node --liftoff "$web" "${soak[@]}" 2>/dev/null | strip)
if [ -n "$n" ] && [ "$n" = "$w" ]; then
    echo "soak (--monkey 1 --seconds 3600): the same on both, $(echo "$n" | grep -o '"events":[0-9]*')"
else
    echo "soak (--monkey 1 --seconds 3600) differs: native $n, web $w" >&2
    status=1
fi
echo "compare-web-native: ${SECONDS} s"
exit $status
