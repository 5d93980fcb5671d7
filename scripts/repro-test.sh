#!/usr/bin/env bash
# Builds the Debian packages twice from the committed tree, one build after the other, in two
# folders of different names, in two time zones, and checks that both give the same bytes:
# the program's package and its symbols package. Builds only what the packages hold.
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

build() {
    local dir=$work/$1
    mkdir -p "$dir/src"
    git archive --format=tar HEAD | tar -C "$dir/src" -xf -
    TZ=$2 cmake -S "$dir/src" -B "$dir/build" -DNAKOPUS_BUILD_TESTS=OFF \
        -DNAKOPUS_BUILD_BENCHMARKS=OFF >/dev/null
    TZ=$2 cmake --build "$dir/build" -j"$(nproc)" >"$dir/build.log" 2>&1 ||
        { tail -n 40 "$dir/build.log"; exit 1; }
    (cd "$dir/build" && TZ=$2 cpack -G DEB >/dev/null)
}
build a UTC
build second-build Asia/Vladivostok

fail=0
for first in "$work"/a/build/*.deb; do
    name=$(basename "$first")
    other=$work/second-build/build/$name
    if cmp -s "$first" "$other"; then
        echo "same bytes: $name"
        continue
    fi
    fail=1
    echo "DIFFERENT: $name" >&2
    for side in a second-build; do
        mkdir -p "$work/unpacked/$side"
        dpkg-deb -R "$work/$side/build/$name" "$work/unpacked/$side/${name%.deb}"
    done
    diff -r "$work/unpacked/a/${name%.deb}" "$work/unpacked/second-build/${name%.deb}" >&2 || true
done
[ -e "$work/second-build/build/$(basename "$(ls "$work"/a/build/nakopus_*.deb)")" ] ||
    { echo "the second build made no program package" >&2; exit 1; }
[ "$fail" -eq 0 ] || { echo "reproducibility test FAILED" >&2; exit 1; }
echo "reproducibility test passed: two builds of $(git rev-parse --short HEAD) gave the same packages"
