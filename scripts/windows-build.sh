#!/usr/bin/env bash
# Cross-builds Накопус for 64-bit Windows with Debian's MinGW-w64. Into build-windows/: the
# Qt-free core, nakopus-report.exe and the core's unit tests, linked statically so that no
# MinGW DLL has to lie beside them. Into build-windows-qt/: the window and the console tool
# against Qt for Windows, and the two packages, Nakopus-<version>-setup.exe and
# Nakopus-<version>-portable.zip. Qt for Windows is built first when it is not in the cache
# (scripts/windows-qt.sh, about 40 minutes). Installs what is missing first.
#   --werror        every compiler warning is an error (as the test commands build)
#   --no-qt-build   never build Qt: without it in the cache, leave out the window and packages
set -euo pipefail
cd "$(dirname "$0")/.."

werror=OFF
build_qt=yes
for arg in "$@"; do
    case "$arg" in
    --werror) werror=ON ;;
    --no-qt-build) build_qt=no ;;
    *)
        echo "usage: bash scripts/windows-build.sh [--werror] [--no-qt-build]" >&2
        exit 64
        ;;
    esac
done

bash scripts/install-deps.sh cmake ninja-build g++-mingw-w64-x86-64-posix \
    gcc-mingw-w64-x86-64-posix mingw-w64-tools googletest nlohmann-json3-dev

# GoogleTest is built from Debian's sources: the installed one is built for Linux
# (CMakePresets.json).
cmake --preset windows -DNAKOPUS_WERROR="$werror"
cmake --build --preset windows -j"$(nproc)"

# The window and the packages need Qt for Windows, which scripts/windows-qt.sh builds once
# into a cache; they are built here when it is there.
if [ "$build_qt" = yes ]; then
    bash scripts/windows-qt.sh >/dev/null
fi
if qt_prefix="$(bash scripts/windows-qt.sh --print-prefix)"; then
    # Qt's own toolchain file chains to ours, wherever Qt itself was configured from.
    "$qt_prefix/bin/qt-cmake" -S . --preset windows-qt -DNAKOPUS_WERROR="$werror" >/dev/null
    cmake --build --preset windows-qt -j"$(nproc)"
    bash scripts/windows-package.sh build-windows-qt "$qt_prefix"
else
    echo "Qt for Windows is not built (bash scripts/windows-qt.sh): the window and the packages are left out" >&2
fi
