#!/usr/bin/env bash
# Builds Qt's base modules for 64-bit Windows from Debian's qt6-base source package, and
# libjpeg from Debian's libjpeg-turbo source package, once, into a cache outside the tree keyed
# by Qt version and compiler; later runs reuse it.
# Prints the folder of the finished Qt (its bin/qt-cmake configures projects against it) as
# the last line. With --print-prefix, prints that folder and exits: 0 if it is built, 1 if not.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"

qt_version=6.4.2
cache="${NAKOPUS_CACHE:-$HOME/.cache/nakopus}"
compiler_version() { x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null | sed "s/-posix$//" || echo unknown; }

if [ "${1:-}" = --print-prefix ]; then
    prefix="$cache/qt-$qt_version-mingw-$(compiler_version)-posix"
    echo "$prefix"
    [ -f "$prefix/.complete" ]
    exit
fi

bash "$here/install-deps.sh" g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
    mingw-w64-tools ninja-build qt6-base-dev qt6-base-dev-tools cmake xz-utils dpkg-dev
prefix="$cache/qt-$qt_version-mingw-$(compiler_version)-posix"
if [ -f "$prefix/.complete" ]; then
    echo "Qt $qt_version for Windows is already built" >&2
    echo "$prefix"
    exit 0
fi

start=$(date +%s)
say() { echo "[windows-qt $(($(date +%s) - start))s] $*" >&2; }

# Debian's source packages: the same archive, suites and key as the machine's binary entry.
enable_sources() {
    grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && return
    grep -qs '^deb-src' /etc/apt/sources.list && return
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    sed -n '/^Types: deb$/,/^$/p' /etc/apt/sources.list.d/debian.sources | head -n 6 |
        sed 's/^Types: deb$/Types: deb-src/' |
        $sudo tee /etc/apt/sources.list.d/nakopus-deb-src.sources >/dev/null
    $sudo apt-get update -qq
}

work="$cache/qt-$qt_version-work"
mkdir -p "$work"
tarball="$(ls "$work"/qt6-base_"$qt_version"*.orig.tar.xz 2>/dev/null | head -n1 || true)"
if [ -z "$tarball" ]; then
    say "fetching Qt's base source from Debian's archive"
    enable_sources
    (cd "$work" && apt-get source --download-only "qt6-base=$qt_version*" >/dev/null 2>&1 ||
        apt-get source --download-only qt6-base >/dev/null)
    tarball="$(ls "$work"/qt6-base_"$qt_version"*.orig.tar.xz | head -n1)"
fi
src="$work/src"
if [ ! -f "$src/CMakeLists.txt" ]; then
    say "unpacking $(basename "$tarball")"
    rm -rf "$src" && mkdir -p "$src"
    tar -xf "$tarball" -C "$src" --strip-components=1
fi

build="$work/build"
mkdir -p "$build"
if [ ! -f "$build/build.ninja" ]; then
    say "configuring"
    # Debian's source lacks the Wintab headers, hence no tablet events; the Windows platform
    # plugin needs OpenGL on (it then loads it dynamically).
    cmake -S "$src" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_tabletevent=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_jpeg=ON >"$work/configure.log" 2>&1 ||
        { tail -n 40 "$work/configure.log" >&2; exit 1; }
fi

say "building (about an hour on two cores; progress in $work/build.log)"
ninja -C "$build" >"$work/build.log" 2>&1 &
ninja_pid=$!
while kill -0 "$ninja_pid" 2>/dev/null; do
    sleep 60
    say "$(grep -o '^\[[0-9]*/[0-9]*\]' "$work/build.log" | tail -n1)"
done
wait "$ninja_pid" || { grep -B2 -A10 'error' "$work/build.log" | head -n 60 >&2; exit 1; }

say "installing into $prefix"
ninja -C "$build" install >"$work/install.log" 2>&1 || { tail -n 30 "$work/install.log" >&2; exit 1; }

# The window decodes its banner with libjpeg, which Debian does not build for Windows.
say "building libjpeg"
jpeg_work="$work/libjpeg"
mkdir -p "$jpeg_work"
if ! ls "$jpeg_work"/libjpeg-turbo_*.orig.tar.gz >/dev/null 2>&1; then
    enable_sources
    (cd "$jpeg_work" && apt-get source --download-only libjpeg-turbo >/dev/null)
fi
rm -rf "$jpeg_work/src" "$jpeg_work/build" && mkdir -p "$jpeg_work/src"
tar -xf "$(ls "$jpeg_work"/libjpeg-turbo_*.orig.tar.gz | head -n1)" -C "$jpeg_work/src" \
    --strip-components=1
cmake -S "$jpeg_work/src" -B "$jpeg_work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
    -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF >"$jpeg_work/build.log" 2>&1 &&
    ninja -C "$jpeg_work/build" install >>"$jpeg_work/build.log" 2>&1 ||
    { tail -n 30 "$jpeg_work/build.log" >&2; exit 1; }

# The licence texts the Windows packages ship beside these libraries.
licenses="$prefix/licenses"
rm -rf "$licenses" && mkdir -p "$licenses/qt" "$licenses/libjpeg"
cp "$src/LICENSES/LGPL-3.0-only.txt" "$src/LICENSES/GPL-3.0-only.txt" "$licenses/qt/"
# The third-party code that Qt's Core, Gui and Widgets carry inside them.
for part in blake2 double-conversion easing freetype harfbuzz-ng icc libpng md4 md4c md5 \
    pcre2 rfc6234 sha1 sha3 tinycbor zlib; do
    mkdir -p "$licenses/qt/3rdparty/$part"
    find "$src/src/3rdparty/$part" -maxdepth 2 -type f \
        \( -iname 'LICEN[CS]E*' -o -iname 'COPYING*' -o -iname 'FTL.TXT' \
        -o -name 'qt_attribution.json' \) -exec cp {} "$licenses/qt/3rdparty/$part/" \;
done
cp "$jpeg_work/src/LICENSE.md" "$jpeg_work/src/README.ijg" "$licenses/libjpeg/"
touch "$prefix/.complete"
say "done"
echo "$prefix"
