#!/usr/bin/env bash
# Builds the Debian packages twice from the committed tree, one build after the other, in two
# time zones, from source folders of different names, and checks that both give the same
# bytes: the program's package and its symbols package. The first is a clone built with the
# README's commands, in the folder they use, with nothing exported; the second is the tree as
# `git archive` gives it, built in a folder inside the sources as Debian's tools do, given the
# commit's date in SOURCE_DATE_EPOCH as a build from a tree without git history would be.
# Builds only what the packages hold.
#   bash scripts/repro-test.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
work=$PWD/build-repro
rm -rf "$work"
head=$(git rev-parse HEAD)

# As a user would: a clone, then the README's two commands.
readme_build() {
    local src=$work/$1/src
    git clone --quiet --no-checkout "$PWD" "$src"
    git -C "$src" checkout --quiet --detach "$head"
    (cd "$src" && env -u SOURCE_DATE_EPOCH TZ=$2 bash -ec '
        cmake --preset package
        cmake --build build-package && (cd build-package && cpack -G DEB)') \
        >"$work/$1/build.log" 2>&1 || { tail -n 40 "$work/$1/build.log"; exit 1; }
}

# As a package build from the sources alone: NAME TZ BUILD-FOLDER.
archive_build() {
    local src=$work/$1/src out=$3
    mkdir -p "$src"
    git archive --format=tar HEAD | tar -C "$src" -xf -
    export SOURCE_DATE_EPOCH
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    TZ=$2 cmake -S "$src" --preset package -B "$out" >/dev/null
    TZ=$2 cmake --build "$out" -j"$(nproc)" >"$work/$1/build.log" 2>&1 ||
        { tail -n 40 "$work/$1/build.log"; exit 1; }
    (cd "$out" && TZ=$2 cpack -G DEB >/dev/null)
}
first=$work/a/src/build-package
second=$work/second-build/src/obj-x86_64-linux-gnu
readme_build a UTC
archive_build second-build Asia/Vladivostok "$second"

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
