#!/usr/bin/env bash
# Builds the Windows cross build (scripts/windows-build.sh, warnings as errors; it never builds
# Qt here) and tests it under Wine on a virtual X server: with Qt for Windows in the cache, the
# installer, the installed window and the uninstaller (scripts/windows-desktop-test.sh); every
# unit test program of the core must pass, and
# nakopus-report.exe must print byte for byte what the Linux build's nakopus-report prints, on the
# console tests' fixed cases and on seeded random ones, and show the same text on a console.
# Ends with "N passed, N failed".
#   bash scripts/windows-test.sh [--seed N] [--count N] [LINUX-NAKOPUS-REPORT]
# Without a path, the Linux tool is build/tools/nakopus-report, built there when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

seed=2024
count=3000
linux_tool=""
while [ "$#" -gt 0 ]; do
    case "$1" in
    --seed) seed="$2"; shift 2 ;;
    --count) count="$2"; shift 2 ;;
    -*)
        echo "usage: bash scripts/windows-test.sh [--seed N] [--count N] [LINUX-NAKOPUS-REPORT]" >&2
        exit 64
        ;;
    *) linux_tool="$1"; shift ;;
    esac
done

bash scripts/install-deps.sh wine wine64 xvfb xauth python3 locales bsdutils
start=$(date +%s)
bash scripts/windows-build.sh --werror --no-qt-build
echo "Windows build: $(($(date +%s) - start)) s"

if [ -z "$linux_tool" ]; then
    linux_tool=build/tools/nakopus-report
    if [ ! -x "$linux_tool" ]; then
        bash scripts/install-deps.sh
        [ -f build/CMakeCache.txt ] || cmake --preset default
        cmake --build --preset default -j"$(nproc)" --target nakopus-report
    fi
fi
[ -x "$linux_tool" ] || { echo "no Linux nakopus-report at $linux_tool" >&2; exit 1; }

work="$(mktemp -d)"
# The wineserver goes first: it keeps the prefix in use.
trap 'WINEPREFIX="$work/wine" wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
# A Russian locale of our own, for the default separator on both systems.
mkdir -p "$work/locales"
localedef -i ru_RU -f UTF-8 "$work/locales/ru_RU.UTF-8" 2>/dev/null || true

status=0
# The installer, the installed window and the uninstaller, when Qt for Windows was there to
# build them.
setup="$(ls build-windows-qt/Nakopus-*-setup.exe 2>/dev/null | head -n1 || true)"
if [ -n "$setup" ] && bash scripts/windows-qt.sh --print-prefix >/dev/null; then
    start=$(date +%s)
    bash scripts/windows-desktop-test.sh "$setup" "$linux_tool" || status=$?
    echo "Windows desktop test: $(($(date +%s) - start)) s"
else
    echo "Windows desktop test skipped: no Qt for Windows in the cache (bash scripts/windows-qt.sh)"
fi

# The console programs run without a display too; the window does not.
start=$(date +%s)
xvfb-run -a python3 scripts/windows-test.py --linux-tool "$linux_tool" --build build-windows \
    --prefix "$work/wine" --locales "$work/locales" --seed "$seed" --count "$count" \
    --jobs 2 || status=$?
echo "Wine tests: $(($(date +%s) - start)) s"
exit "$status"
