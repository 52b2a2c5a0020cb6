#!/usr/bin/env bash
# Takes the README's pictures of the window again, into docs/screenshots/: each level played by its
# bot on seed 1 in fixed frames (the same picture every time), and an interstitial over the paused
# red-light level (a Retry a minute in); with a browser build in build-web/, the page in a
# phone-sized browser (scripts/web-screenshot.py).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/sixtrials ] || ./scripts/build.sh
out=docs/screenshots
shoot() {  # level name seconds [options...]
  local level="$1" name="$2" at="$3"
  shift 3
  xvfb-run -a -s "-screen 0 1280x1024x24" ./build/sixtrials --level "$level" --seed 1 --fixed-step \
    --screenshot "$out/$name.png" --at "$at" "$@" >/dev/null
}
ad_script="$(mktemp)"
trap 'rm -f "$ad_script"' EXIT
cat >"$ad_script" <<'SCRIPT'
0      start
+0.5   hold 540 960 3
5      down 540 960
9      up
61     click Canvas/Panel/Lose/Retry
SCRIPT
shoot 0 red-light 3 --autoplay &
shoot 1 glass-bridge 12 --autoplay &
shoot 2 tug-of-war 8 --autoplay &
shoot 3 marbles 12 --autoplay &
shoot 4 honeycomb 10 --autoplay &
shoot 5 crowd-runner 8 --autoplay &
shoot 0 interstitial 62.5 --input "$ad_script" &
wait
if [ -f build-web/index.html ]; then
  ./scripts/web-screenshot.py "$out/web-page.png" 5
fi
echo "screenshots: $out/{red-light,glass-bridge,tug-of-war,marbles,honeycomb,crowd-runner,interstitial,web-page}.png"
