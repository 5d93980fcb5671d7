#!/usr/bin/env bash
# Takes the README's screenshots from the real program on a virtual X server:
# docs/main-window.png (a report) and docs/schedule-window.png (its month-by-month schedule).
#   bash scripts/screenshots.sh [path/to/nakopus]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/ui/nakopus}
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }

bash "$(dirname "$0")/install-deps.sh" xvfb xdotool x11-apps imagemagick locales

# The Russian decimal comma, as a Russian user sees the window.
locales=$(mktemp -d)
localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" 2>/dev/null || true
export LOCPATH=$locales LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -rf "$locales"
}
trap cleanup EXIT
export DISPLAY=$display
sleep 1

"$program" &
app=$!
main=$(xdotool search --sync --name '^Накопус$' | head -1)
xdotool windowfocus --sync "$main"
sleep 1

# A top-up of 2000 a month, monthly capitalisation, and a target of 500 thousand.
xdotool key --delay 80 Tab 2 0 0 0 Tab Tab Down Tab Tab Tab Tab 5 0 0 Return
sleep 1
mkdir -p docs
shoot() { xwd -silent -id "$1" | convert xwd:- "$2"; echo "wrote $2"; }
shoot "$main" docs/main-window.png

xdotool key ctrl+g
schedule=$(xdotool search --sync --name '^Помесячный график' | head -1)
sleep 2
shoot "$schedule" docs/schedule-window.png
