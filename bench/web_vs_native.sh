#!/usr/bin/env bash
# How fast the Node build of the browser version plays each level's bot beside the native build,
# measured side by side in one run: for each level and seed the native game and the Node game play
# the same bot run one right after the other, so both meet the same machine. A run's time is its
# summary line's wallMs: the session's frames, not the process start or the module's compile (the
# Node game compiles its module fully before it starts: app/web/node-eager-compile.js). Speed is
# frames per second; the ratio is Node's speed over native's (0.5 = half as fast).
#   bench/web_vs_native.sh [--check]    SEEDS=N (default 10), LEVELS="0 1 ..." (default all six)
# --check exits 1 when a level plays below half the native speed.
set -euo pipefail
cd "$(dirname "$0")/.."
native=build/sixtrials
web=build-web/sixtrials-headless.js
[ -x "$native" ] && [ -f "$web" ] || { echo "web_vs_native: build both first (scripts/build.sh, scripts/web.sh --build)" >&2; exit 2; }
check=0
[ "${1:-}" = --check ] && check=1
seeds="${SEEDS:-10}"
levels="${LEVELS:-0 1 2 3 4 5}"

# "frames wallMs" of one summary line.
frames_ms() { sed -E 's/.*"frames":([0-9]+),"wallMs":([0-9]+).*/\1 \2/'; }

status=0
printf '%-6s %8s %12s %12s %8s\n' level frames "native f/s" "node f/s" ratio
for level in $levels; do
    frames=0 nativeMs=0 nodeMs=0
    for seed in $(seq 1 "$seeds"); do
        args=(--headless --level "$level" --seed "$seed" --autoplay --until-result)
        read -r f ms < <("$native" "${args[@]}" 2>/dev/null | head -1 | frames_ms)
        frames=$((frames + f)) nativeMs=$((nativeMs + ms))
        read -r f ms < <(node "$web" "${args[@]}" 2>/dev/null | head -1 | frames_ms)
        nodeMs=$((nodeMs + ms))
    done
    awk -v l="$level" -v f="$frames" -v n="$nativeMs" -v w="$nodeMs" 'BEGIN {
        n = n < 1 ? 1 : n; w = w < 1 ? 1 : w
        printf "%-6s %8d %12.0f %12.0f %8.2f\n", l, f, f * 1000 / n, f * 1000 / w, n / w }'
    if [ "$check" = 1 ] && awk -v n="$nativeMs" -v w="$nodeMs" 'BEGIN { exit !(n / (w < 1 ? 1 : w) < 0.5) }'; then
        echo "web_vs_native: level $level plays below half the native speed under Node" >&2
        status=1
    fi
done
exit $status
