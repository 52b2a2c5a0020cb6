#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# `deps.sh web` adds what the browser build (scripts/web.sh) and its test need.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libx11-dev libbullet-dev libglm-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpng-dev
  libcli11-dev nlohmann-json3-dev libtomlplusplus-dev dpkg-dev
  clang libclang-rt-dev
  fonts-dejavu-core fonts-wqy-microhei xvfb xauth
  help2man lintian appstream desktop-file-utils man-db
)

# --- The browser build ---
# emscripten and what Debian's emscripten needs to run (node-acorn); fonttools cuts the page's font
# down; the libraries are built from their source packages (dpkg-dev unpacks them).
web_packages=(emscripten node-acorn nodejs python3-fonttools dpkg-dev brotli)
# The browser test: the browser (its driver needs only Python's standard library).
web_test_packages=(chromium)
if [ "${1:-}" = web ]; then
  packages+=("${web_packages[@]}" "${web_test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
