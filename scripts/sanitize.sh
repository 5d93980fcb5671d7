#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (g++) in
# build-asan and runs every test there, then a whole session of the window on an X server
# (scripts/sanitize-window.sh). The first report of either ends the test that raised it. Qt
# and the system libraries are not instrumented; the leak reports that are theirs alone are
# suppressed in scripts/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
[ "$jobs" -gt 2 ] && jobs=2

# The sanitizers' flags are the preset's (CMakePresets.json).
cmake --preset asan
cmake --build --preset asan -j"$jobs"

# shellcheck source=scripts/sanitizer-options.sh
source scripts/sanitizer-options.sh
ASAN_OPTIONS="$offscreen_asan_options" ctest --preset asan -j"$jobs"

# And the window on an X server, where the system's libraries need milder options.
bash scripts/sanitize-window.sh
