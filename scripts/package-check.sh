#!/usr/bin/env bash
# Builds the Debian package as the README says (cpack -G DEB in build/) and holds it to Debian's
# own checkers: lintian (no error, no warning), the manual page through man, the software-centre
# data through appstreamcli, the desktop entry through desktop-file-validate. Exits 1 on the first
# check that fails, with its output.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
[ -f build/CMakeCache.txt ] || ./scripts/build.sh
cmake --build build -j"$(nproc)" --target sixtrials sixtrials_package_files >/dev/null
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
(cd build && cpack -G DEB -B "$out" >/dev/null)
deb="$(ls "$out"/sixtrials_*.deb)"

fail() { echo "package-check: $1" >&2; exit 1; }

lintian_out="$(lintian --no-tag-display-limit "$deb" 2>&1)" || true
if grep -qE '^[EW]: ' <<<"$lintian_out"; then
  echo "$lintian_out" >&2
  fail "lintian found errors or warnings in $(basename "$deb")"
fi

dpkg-deb -x "$deb" "$out/root"
man_page="$out/root/usr/share/man/man6/sixtrials.6.gz"
[ -f "$man_page" ] || fail "no manual page in the package"
man_err="$(MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >"$out/man.txt")" || fail "man -l failed: $man_err"
[ -z "$man_err" ] || fail "the manual page has faults: $man_err"
# It is the binary's own help: every option the help lists is in the page.
for option in $("$out/root/usr/games/sixtrials" --help | grep -oE '^ +--[a-z-]+' | tr -d ' '); do
  grep -q -- "$option" "$out/man.txt" || fail "the manual page lacks $option"
done

for metainfo in "$out"/root/usr/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net "$metainfo" >"$out/appstream.txt" 2>&1 || { cat "$out/appstream.txt" >&2; fail "appstreamcli refused $(basename "$metainfo")"; }
done
desktop-file-validate "$out/root/usr/share/applications/sixtrials.desktop" || fail "desktop-file-validate refused the desktop entry"
echo "package-check: $(basename "$deb") passes lintian, man, appstreamcli and desktop-file-validate"
