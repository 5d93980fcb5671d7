#!/usr/bin/env bash
# The window under AddressSanitizer and UndefinedBehaviorSanitizer on an X server (g++, the
# asan preset, in build-asan/), with the options of a window on X11
# (scripts/sanitizer-options.sh). With no arguments, one whole session of the window
# (tests/hostile/window_session.cpp: start, a calculation by every trigger, the schedule
# window, the tax note, the error box, a fault, close) runs there and must end without a
# report. With --run, the program itself starts there with the arguments that follow, for you
# to use; a report ends it, and leaks are told when you close it. Without a display ($DISPLAY
# unset), both run on a virtual X server (xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."

run=false
if [ "${1:-}" = --run ]; then
    run=true
    shift
fi

jobs=$(nproc)
[ "$jobs" -gt 2 ] && jobs=2
cmake --preset asan >/dev/null
if $run; then
    cmake --build --preset asan -j"$jobs" --target nakopus
else
    cmake --build --preset asan -j"$jobs" --target window_session
fi

# shellcheck source=scripts/sanitizer-options.sh
source scripts/sanitizer-options.sh
export ASAN_OPTIONS="$window_asan_options"
export QT_QPA_PLATFORM=xcb
display=()
if [ -z "${DISPLAY:-}" ]; then
    bash scripts/install-deps.sh xvfb xauth >/dev/null
    display=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
if $run; then
    exec "${display[@]}" build-asan/ui/nakopus "$@"
fi

# The session keeps its settings in a home of its own.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home/.config" "${display[@]}" build-asan/tests/hostile/window_session
echo "sanitize-window: a whole session of the window on X ran without a report"
