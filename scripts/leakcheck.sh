#!/usr/bin/env bash
# Runs one whole session of the window (start, a calculation by every trigger, the
# schedule window, the tax note, the error box, a fault, close;
# tests/hostile/window_session.cpp) under Valgrind's memcheck. Fails on any memory error
# and on any block that is lost (definitely, indirectly or possibly). Memory that Qt and
# the system libraries keep reachable until the process ends is listed in the summary but
# is not a leak; scripts/valgrind.supp holds the few reports that are Qt's own, each with
# its reason.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v valgrind >/dev/null; then
    echo "leakcheck: needs valgrind (apt-get install valgrind)" >&2
    exit 2
fi

jobs=$(nproc)
[ "$jobs" -gt 2 ] && jobs=2
cmake --preset default >/dev/null
cmake --build --preset default -j"$jobs" --target window_session

log=build/leakcheck.log
status=0
QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --leak-check=full \
    --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
    --num-callers=40 --suppressions=scripts/valgrind.supp --error-exitcode=99 build/tests/hostile/window_session >"$log" 2>&1 || status=$?

grep -E 'session:|ERROR SUMMARY|definitely lost:|indirectly lost:|possibly lost:|still reachable:' "$log"
case $status in
0) echo "leakcheck: the session is clean (full log: $log)" ;;
99) echo "leakcheck: memory errors or leaks, see $log" >&2 ;;
*) echo "leakcheck: the session failed (status $status), see $log" >&2 ;;
esac
exit "$status"
