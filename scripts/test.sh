#!/usr/bin/env bash
# Builds everything and runs every test. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# Configure with warnings as errors, build everything and run every test (the workflow preset
# "test" of CMakePresets.json).
CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) CTEST_PARALLEL_LEVEL=$(nproc) cmake --workflow --preset test

# The Debian package: built, installed, checked, run and removed again.
bash scripts/package-test.sh build
# The packages built twice from the committed tree must be the same bytes.
bash scripts/repro-test.sh
# The number texts and the calculation under libFuzzer, 30 seconds a target.
bash scripts/fuzz.sh 30
# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
bash scripts/sanitize.sh
# The Windows build under Wine, when Qt for Windows is in the cache; building it is never
# part of this command.
if qt_prefix="$(bash scripts/windows-qt.sh --print-prefix)"; then
    bash scripts/windows-test.sh
else
    echo "Windows tests skipped: no Qt for Windows in $qt_prefix (bash scripts/windows-qt.sh builds it once, about 40 minutes)"
fi
