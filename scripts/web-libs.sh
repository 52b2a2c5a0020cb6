#!/usr/bin/env bash
# Builds the browser's third-party libraries (SDL2, FreeType, SDL2_ttf, Bullet, fmt) from Debian's
# source packages with emscripten, once, into a cache outside the work tree keyed by version.
# Prints the cache's install prefix (one folder holding every library) on the last line.
#
# The sources come through a private apt configuration of our own (its own deb-src list, lists
# and cache folders), so the system's sources stay as they are.
set -euo pipefail

root="${SIXTRIALS_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sixtrials-web}"
jobs="${WEB_JOBS:-8}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
mkdir -p "$root"
log() { echo "web-libs: $*" >&2; }

# --- The private apt configuration: deb-src entries for the archives the system uses. ---
apt_dir="$root/apt"
apt_opts=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=-"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o "APT::Get::Only-Source=true")

write_sources() {
    local out="$apt_dir/sources.list.new"
    : >"$out"
    # One-line sources.
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' /etc/apt/sources.list >>"$out"
    fi
    # deb822 sources: each stanza's URIs x Suites with its Components.
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk '
            function flush() {
                if (types ~ /deb/ && uris != "" && enabled != "no") {
                    n = split(uris, u, " "); m = split(suites, s, " ")
                    for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print "deb-src " u[i] " " s[j] " " comps
                }
                types = uris = suites = comps = enabled = ""
            }
            /^[[:space:]]*$/ { flush(); next }
            /^#/ { next }
            /^Types:/ { sub(/^Types:[[:space:]]*/, ""); types = $0 }
            /^URIs:/ { sub(/^URIs:[[:space:]]*/, ""); uris = $0 }
            /^Suites:/ { sub(/^Suites:[[:space:]]*/, ""); suites = $0 }
            /^Components:/ { sub(/^Components:[[:space:]]*/, ""); comps = $0 }
            /^Enabled:/ { sub(/^Enabled:[[:space:]]*/, ""); enabled = $0 }
            END { flush() }
        ' "$f" >>"$out"
    done
    sort -u "$out" -o "$out"
    [ -s "$out" ] || { log "no Debian archive found in the system's apt sources"; exit 1; }
    mv "$out" "$apt_dir/sources.list"
}

lists_ready=0
ensure_lists() {
    [ "$lists_ready" = 1 ] && return
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    write_sources
    if ! ls "$apt_dir/lists/"*Sources* >/dev/null 2>&1; then
        log "reading the source package lists"
        apt-get "${apt_opts[@]}" -qq update >&2
    fi
    lists_ready=1
}

# The version apt would fetch for a source package (from the private lists).
source_version() {
    apt-get "${apt_opts[@]}" source --print-uris "$1" 2>/dev/null |
        grep -o "'[^']*\.dsc'" | head -1 | sed -e "s/.*\/$1_//" -e "s/\.dsc'$//" -e 's/%2b/+/g' -e 's/%7e/~/g'
}

# Unpacks source package $1 at version $2 into $root/src/ and prints its folder.
fetch_source() {
    local pkg="$1" version="$2" dir="$root/src/$1-$2"
    if [ ! -f "$dir/.unpacked" ]; then
        rm -rf "$dir" "$dir.tmp"
        mkdir -p "$dir.tmp"
        log "fetching the source of $pkg $version"
        (cd "$dir.tmp" && apt-get "${apt_opts[@]}" -qq source "$pkg=$version" >&2)
        local unpacked
        unpacked=$(find "$dir.tmp" -mindepth 1 -maxdepth 1 -type d | head -1)
        mv "$unpacked" "$dir"
        rm -rf "$dir.tmp"
        touch "$dir/.unpacked"
    fi
    echo "$dir"
}

# Versions: read once, then kept beside the cache so a warm build needs no network.
versions_file="$root/versions"
declare -A version
if [ -f "$versions_file" ]; then
    while read -r p v; do version[$p]=$v; done <"$versions_file"
fi
packages=(libsdl2 freetype libsdl2-ttf bullet fmtlib)
for p in "${packages[@]}"; do
    if [ -z "${version[$p]:-}" ]; then
        ensure_lists
        version[$p]=$(source_version "$p")
        [ -n "${version[$p]}" ] || { log "no source package $p in the archive"; exit 1; }
    fi
done
for p in "${packages[@]}"; do echo "$p ${version[$p]}"; done >"$versions_file"

# Every library installs into one prefix, keyed by all the versions together and by this recipe.
key=$( (for p in "${packages[@]}"; do echo "$p-${version[$p]}"; done; cat "$0") | sha1sum | cut -c1-12)
prefix="$root/prefix-$key"
if [ -f "$prefix/.done" ]; then
    echo "$prefix"
    exit 0
fi

# A library builds with emcmake into its own build folder and installs into the prefix.
cmake_lib() {
    local pkg="$1" src; shift
    src=${SOURCE:-$(fetch_source "$pkg" "${version[$pkg]}")}
    local build="$root/build/$pkg-${version[$pkg]}"
    rm -rf "$build"
    log "building $pkg ${version[$pkg]}"
    emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 ||
        { tail -30 "$build.log" >&2; exit 1; }
    local targets=()
    for t in ${TARGETS:-}; do targets+=(--target "$t"); done
    cmake --build "$build" -j"$jobs" "${targets[@]}" >>"$build.log" 2>&1 || { tail -30 "$build.log" >&2; exit 1; }
    [ -n "${TARGETS:-}" ] && return  # the caller installs what it built
    cmake --install "$build" >>"$build.log" 2>&1 || { tail -30 "$build.log" >&2; exit 1; }
}

# Bullet: only the three libraries the engine links, and their headers.
bullet_lib() {
    local libs=(BulletDynamics BulletCollision LinearMath)
    TARGETS="${libs[*]}" cmake_lib bullet "$@"
    local src="$root/src/bullet-${version[bullet]}/src" build="$root/build/bullet-${version[bullet]}"
    mkdir -p "$prefix/lib" "$prefix/include/bullet"
    for l in "${libs[@]}"; do cp "$(find "$build" -name "lib$l.a" | head -1)" "$prefix/lib/"; done
    (cd "$src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)
}

# FreeType with only the modules that draw the page's one TrueType font (the TrueType driver with
# its hinting, the SFNT tables, PostScript glyph names and the anti-aliased rasteriser): the CFF,
# Type 1, CID, PFR, BDF, PCF, Windows font readers, the auto-hinter and the validators stay out of
# the page. Its own module list is replaced in a copy of the source.
freetype_lib() {
    local src copy="$root/build/freetype-${version[freetype]}-src"
    src=$(fetch_source freetype "${version[freetype]}")
    rm -rf "$copy"
    cp -r "$src" "$copy"
    cat >"$copy/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
    SOURCE="$copy" cmake_lib freetype "$@"
}

# Fetch every source first (network), then build: SDL2, FreeType, Bullet and fmt side by side,
# SDL2_ttf once SDL2 and FreeType are in.
ensure_lists_if_needed() { for p in "${packages[@]}"; do [ -f "$root/src/$p-${version[$p]}/.unpacked" ] || { ensure_lists; return; }; done; }
ensure_lists_if_needed
for p in "${packages[@]}"; do fetch_source "$p" "${version[$p]}" >/dev/null; done
mkdir -p "$root/build"
rm -rf "$prefix"

# SDL2 without the parts the game does not use (its 2D renderer, joysticks and the like).
cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF \
    -DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF &
sdl=$!
freetype_lib -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON &
ft=$!
bullet_lib -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
    -DBUILD_BULLET3=OFF -DBUILD_EGL=OFF &
bt=$!
cmake_lib fmtlib -DFMT_DOC=OFF -DFMT_TEST=OFF -DFMT_INSTALL=ON &
fm=$!
wait $sdl && wait $ft || exit 1
cmake_lib libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_INSTALL=ON \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" &
ttf=$!
wait $bt && wait $fm && wait $ttf || exit 1
touch "$prefix/.done"
echo "$prefix"
