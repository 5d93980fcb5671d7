#!/usr/bin/env bash
# Builds the Debian packages twice from the committed tree, one build after the other, in two
# time zones, from source folders of different names, the first built in a folder beside its
# sources and the second in one inside them (as Debian's tools do), and checks that both give
# the same bytes: the program's package and its symbols package. Builds only what the packages
# hold.
#   bash scripts/repro-test.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
work=$PWD/build-repro
rm -rf "$work"
# The commit's date for every time stamp, as a package build from a source tree without git
# history would be given it.
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)

# build NAME TZ BUILD-FOLDER: the sources go to build-repro/NAME/src.
build() {
    local src=$work/$1/src out=$3
    mkdir -p "$src"
    git archive --format=tar HEAD | tar -C "$src" -xf -
    TZ=$2 cmake -S "$src" --preset package -B "$out" >/dev/null
    TZ=$2 cmake --build "$out" -j"$(nproc)" >"$work/$1/build.log" 2>&1 ||
        { tail -n 40 "$work/$1/build.log"; exit 1; }
    (cd "$out" && TZ=$2 cpack -G DEB >/dev/null)
}
first=$work/a/build
second=$work/second-build/src/obj-x86_64-linux-gnu
build a UTC "$first"
build second-build Asia/Vladivostok "$second"

fail=0
for deb in "$first"/*.deb; do
    name=$(basename "$deb")
    if cmp -s "$deb" "$second/$name"; then
        echo "same bytes: $name"
        continue
    fi
    fail=1
    echo "DIFFERENT: $name" >&2
    unpacked=$work/unpacked
    dpkg-deb -R "$deb" "$unpacked/first/${name%.deb}"
    [ -e "$second/$name" ] && dpkg-deb -R "$second/$name" "$unpacked/second/${name%.deb}"
    diff -r "$unpacked/first/${name%.deb}" "$unpacked/second/${name%.deb}" >&2 || true
done
ls "$first"/nakopus_*.deb >/dev/null || { echo "no program package was built" >&2; exit 1; }
[ "$fail" -eq 0 ] || { echo "reproducibility test FAILED" >&2; exit 1; }
echo "reproducibility test passed: two builds of $(git rev-parse --short HEAD) gave the same packages"
