#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs each for the given number of
# seconds (30 unless told), one after the other. Inputs that reach new code are kept in
# build-fuzz/corpus/<target> for the next run; a crash, a hang or a broken rule is written
# to build-fuzz/findings/ and makes the script fail.
#   bash scripts/fuzz.sh          # 30 s a target, as CI runs it
#   bash scripts/fuzz.sh 600      # ten minutes a target
#   bash scripts/fuzz.sh 600 realtext wholetext   # only these
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
targets=(realtext wholetext steps calculation dated comparisonfile)
[ $# -gt 1 ] && targets=("${@:2}")
# The longest any one input may take before it counts as a hang. The costliest input the
# calculation knows, the 1200-month search under monthly capitalisation, takes well under
# a second here, its checks included.
timeout=10

jobs=$(nproc)
[ "$jobs" -gt 2 ] && jobs=2
# clang with libFuzzer, the core instrumented (CMakePresets.json, fuzz/CMakeLists.txt).
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=0
mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
    binary=build-fuzz/fuzz/fuzz_$target
    log=build-fuzz/$target.log

    # Every earlier finding must stay fixed.
    regressions=(fuzz/regressions/"$target"/*)
    if [ -e "${regressions[0]}" ] && ! "$binary" -timeout="$timeout" "${regressions[@]}" >"$log" 2>&1; then
        echo "fuzz $target: a regression input fails again" >&2
        tail -n 30 "$log" >&2
        failed=1
        continue
    fi

    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    if ! "$binary" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 \
        -print_final_stats=1 -dict=fuzz/"$target".dict \
        -artifact_prefix=build-fuzz/findings/"$target"- "$corpus" fuzz/corpus/"$target" \
        >"$log" 2>&1; then
        echo "fuzz $target: finding, see $log and build-fuzz/findings/" >&2
        grep -E -A3 '^broken|ERROR|SUMMARY|Test unit written' "$log" >&2 || tail -n 30 "$log" >&2
        failed=1
        continue
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $target: $seconds s, $runs executions, no finding"
done
exit "$failed"
