#!/usr/bin/env bash
# Prints the build index of every level in the game binary's build list, one a line, so that no
# script writes the levels out: the binary is asked for levels until one is refused (exit code 2).
#   scripts/levels.sh [BINARY]        BINARY defaults to build/sixtrials
set -euo pipefail
binary="${1:-build/sixtrials}"
level=0
while "$binary" --headless --level "$level" --seconds 0.02 >/dev/null 2>&1; do
  echo "$level"
  level=$((level + 1))
done
[ "$level" -gt 0 ] || { echo "levels: $binary plays no level" >&2; exit 2; }
