#!/usr/bin/env bash
# Cross-builds Накопус for 64-bit Windows with Debian's MinGW-w64 into build-windows/. For now
# that is the Qt-free core, nakopus-report.exe and the core's unit tests, linked statically so
# that no MinGW DLL has to lie beside them. Installs what is missing first.
#   --werror   every compiler warning is an error (as the test commands build)
set -euo pipefail
cd "$(dirname "$0")/.."

werror=OFF
for arg in "$@"; do
    case "$arg" in
    --werror) werror=ON ;;
    *)
        echo "usage: bash scripts/windows-build.sh [--werror]" >&2
        exit 64
        ;;
    esac
done

bash scripts/install-deps.sh cmake ninja-build g++-mingw-w64-x86-64-posix \
    gcc-mingw-w64-x86-64-posix mingw-w64-tools googletest

# GoogleTest is built from Debian's sources: the installed one is built for Linux.
cmake -S . -B build-windows -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNAKOPUS_BUILD_GUI=OFF -DNAKOPUS_BUILD_BENCHMARKS=OFF \
    -DNAKOPUS_GTEST_SOURCE=/usr/src/googletest \
    -DNAKOPUS_WERROR="$werror"
cmake --build build-windows -j"$(nproc)"

# The window and the packages need Qt for Windows, which scripts/windows-qt.sh builds once
# into a cache; they are built here when it is there.
if qt_prefix="$(bash scripts/windows-qt.sh --print-prefix)"; then
    echo "Qt for Windows is in $qt_prefix; the window's cross build is not wired up yet" >&2
else
    echo "Qt for Windows is not built (bash scripts/windows-qt.sh): the window is left out" >&2
fi
