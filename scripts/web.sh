#!/usr/bin/env bash
# The game in the browser. `scripts/web.sh --build` builds it into build-web/ (the page is
# build-web/index.html, the headless game for Node build-web/sixtrials-headless.js); without
# --build it then serves the page on 127.0.0.1 and prints the address. `--dist` builds and packs
# the page's release archive, build-web/sixtrials-web-VERSION.tar.gz.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=1
dist=0
for arg in "$@"; do
  case "$arg" in
    --build) serve=0 ;;
    --dist) serve=0; dist=1 ;;
    *) echo "usage: scripts/web.sh [--build | --dist]" >&2; exit 2 ;;
  esac
done

./scripts/deps.sh web
# Debian's emscripten finds acorn through NODE_PATH.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs="${WEB_JOBS:-8}"

prefix=$(WEB_JOBS="$jobs" ./scripts/web-libs.sh | tail -1)
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DSIXTRIALS_WEB_PREFIX="$prefix" >/dev/null
cmake --build build-web -j"$jobs"
echo "The page: build-web/index.html ($(du -cb build-web/sixtrials.{js,wasm,data} | tail -1 | cut -f1) bytes of module and data)"

if [ "$dist" = 1 ]; then
  version=$(sed -nE 's/^project\(SixTrials VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
  archive=$(/usr/bin/python3 app/web/make_dist.py build-web "$version" "$PWD")
  echo "The page's release archive: $archive ($(du -b "$archive" | cut -f1) bytes)"
fi

if [ "$serve" = 1 ]; then
  exec python3 scripts/serve_web.py build-web
fi
