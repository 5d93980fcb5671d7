#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (g++) in
# build-asan and runs every test there. The first report of either ends the test that
# raised it. Qt and the system libraries are not instrumented; the leak reports that are
# theirs alone are suppressed in scripts/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
[ "$jobs" -gt 2 ] && jobs=2

# The sanitizers' flags are the preset's (CMakePresets.json).
cmake --preset asan
cmake --build --preset asan -j"$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=1"
ctest --preset asan -j"$jobs"
