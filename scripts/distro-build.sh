#!/usr/bin/env bash
# Builds, tests and packages Накопус for one Debian release in clean chroots of that release:
#   bash scripts/distro-build.sh bookworm|trixie
# 1. a minimal chroot (mmdebstrap, variant apt), made once and kept as a tarball in
#    ~/.cache/nakopus/chroot-<release>.tar;
# 2. in one copy of it, the committed tree (git archive HEAD: what a fresh clone builds, so
#    uncommitted work is left out and cannot hide a missing file) is built with the release's
#    own compiler and Qt: the test build with warnings as errors and its unit and window tests
#    (the fuzz and sanitizer legs of the test command are left out), the package test, then
#    the package build alone, checked by the release's lintian;
# 3. in a second copy, nothing but the package and what it depends on is installed, and both
#    programs run once: the console report against tests/report/default_report.txt, the window
#    on a virtual X server of this machine, its screenshot in build-distro/<release>/.
# The packages are left in build-distro/. Needs root, and Debian's archive over http.
set -euo pipefail
cd "$(dirname "$0")/.."

suite=${1:-}
case "$suite" in
bookworm | trixie) ;;
*)
    echo "usage: bash scripts/distro-build.sh bookworm|trixie" >&2
    exit 64
    ;;
esac
[ "$(id -u)" -eq 0 ] || {
    echo "distro build: needs root, to make and enter the chroots" >&2
    exit 1
}
fail() {
    echo "distro build ($suite) FAILED: $*" >&2
    exit 1
}
step() { echo "== $suite, $((SECONDS / 60)) min $((SECONDS % 60)) s: $*"; }

bash scripts/install-deps.sh mmdebstrap git xvfb xdotool x11-apps imagemagick

mirror=http://deb.debian.org/debian
cache=$HOME/.cache/nakopus
base=$cache/chroot-$suite.tar
mkdir -p "$cache/apt-$suite"
if [ ! -f "$base" ]; then
    step "making the minimal chroot $base"
    nice -n 10 mmdebstrap --quiet --mode=root --variant=apt --format=tar "$suite" "$base.tmp" \
        "$mirror"
    mv "$base.tmp" "$base"
fi

# Where X servers keep their sockets, bound into the chroots; Xvfb makes it the same way.
mkdir -p /tmp/.X11-unix
chmod 1777 /tmp/.X11-unix

out=$PWD/build-distro
work=$out/$suite
rm -rf "$work"
mkdir -p "$work"

# A fresh copy of the minimal chroot, able to resolve the archive's name.
new_root() {
    mkdir -p "$1"
    tar -C "$1" --numeric-owner -xpf "$base"
    cp /etc/resolv.conf "$1/etc/resolv.conf"
}

# Runs a command as root in a chroot, in private mount and process namespaces: /proc, /dev,
# /sys, the kept downloads and (for the window) the X server's socket are mounted there, and
# all of it goes away with the command, whatever becomes of it.
in_root() {
    local root=$1
    shift
    unshare --mount --pid --fork -- bash -c '
        set -e
        root=$1 archives=$2
        shift 2
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        mount --rbind /sys "$root/sys"
        mount --bind "$archives" "$root/var/cache/apt/archives"
        mkdir -p "$root/tmp/.X11-unix"
        mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
        exec chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
            LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
    ' in_root "$root" "$cache/apt-$suite" "$@"
}

[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "note: uncommitted changes are not in this build; it builds HEAD" >&2
epoch=$(git log -1 --format=%ct)
build_root=$work/build-root
step "building $(git rev-parse --short HEAD) in a fresh $suite chroot"
new_root "$build_root"
mkdir "$build_root/src"
git archive --format=tar HEAD | tar -C "$build_root/src" -xf -

in_root "$build_root" bash -c "
    set -euo pipefail
    cd /src
    export SOURCE_DATE_EPOCH=$epoch
    bash scripts/install-deps.sh >/dev/null
    bash scripts/install-deps.sh lintian >/dev/null
    echo '== the test build, warnings as errors'
    cmake --preset test >/dev/null
    nice -n 10 cmake --build --preset test -j2 >build.log 2>&1 || { tail -n 60 build.log; exit 1; }
    nice -n 10 ctest --preset test -j2 >ctest.log 2>&1 ||
        { tail -n 80 ctest.log; exit 1; }
    grep -E 'tests passed|tests failed' ctest.log
    bash scripts/package-test.sh build
    echo '== the package build'
    cmake --preset package >/dev/null
    nice -n 10 cmake --build --preset package -j2 >build-package.log 2>&1 ||
        { tail -n 60 build-package.log; exit 1; }
    (cd build-package && cpack -G DEB >/dev/null)
    lintian --version
    lintian --pedantic --display-info --display-experimental --tag-display-limit 0 \
        --fail-on error,warning build-package/*.deb
"
debs=("$build_root"/src/build-package/*.deb)
cp "${debs[@]}" "$out/"
deb=$(ls "$build_root"/src/build-package/nakopus_*.deb)
step "built and lint-clean: $(cd "$build_root/src/build-package" && echo *.deb)"

install_root=$work/install-root
step "installing $(basename "$deb") alone in a fresh $suite chroot"
new_root "$install_root"
cp "$deb" "$install_root/tmp/"
in_root "$install_root" bash -c "
    set -euo pipefail
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends /tmp/$(basename "$deb") >/dev/null
    dpkg-query -W -f='\${Package} \${Version}\n' nakopus
"

in_root "$install_root" nakopus-report --sep , >"$work/report.txt" ||
    fail "nakopus-report exited with $?"
diff -u tests/report/default_report.txt "$work/report.txt" ||
    fail "the console report differs from tests/report/default_report.txt"
echo "the console report is the expected text"

display=:$((70 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
in_root "$install_root" env DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    timeout -s TERM 30 nakopus >"$work/window.log" 2>&1 &
app=$!
window=$(timeout 25 xdotool search --sync --name '^Накопус$' | head -n 1) || true
[ -n "$window" ] || { cat "$work/window.log"; fail "the window did not open"; }
sleep 3
xwd -silent -id "$window" | convert xwd:- "$work/window.png"
code=0
wait "$app" || code=$?
[ "$code" -eq 124 ] || { cat "$work/window.log"; fail "the window ended by itself ($code)"; }
step "the window ran; its screenshot is $work/window.png"
echo "distro build ($suite) passed in $((SECONDS / 60)) min $((SECONDS % 60)) s:" \
    "$(cd "$out" && ls ./*~deb*.deb | tr '\n' ' ')"
