#!/usr/bin/env bash
# Takes the README's screenshots from the real program on a virtual X server:
# docs/main-window.png (a report), docs/schedule-window.png (its month-by-month schedule),
# docs/comparison-window.png (three offers compared: added from the main window, the horizon
# changed, saved, and opened again after a restart), docs/dated-window.png (a deposit by dates
# with a rate step, a top-up and a withdrawal) and docs/statement-window.png (its statement).
#   bash scripts/screenshots.sh [path/to/nakopus]
# With --looks DIR, shoots the windows on desktops unlike the usual one into DIR
# instead, leaving docs/ as it is: a dark GTK theme (main-dark.png, schedule-dark.png,
# comparison-dark.png, dated-dark.png, statement-dark.png), 1.5 times scaling (…-scaled.png)
# and DejaVu as the only fonts (…-dejavu.png).
#   bash scripts/screenshots.sh --looks DIR [path/to/nakopus]
set -euo pipefail
cd "$(dirname "$0")/.."
looks=""
if [ "${1:-}" = --looks ]; then
    looks=${2:?--looks needs a folder}
    shift 2
fi
program=${1:-build/ui/nakopus}
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }

packages=(xvfb xdotool x11-apps imagemagick locales)
[ -n "$looks" ] && packages+=(qt6-gtk-platformtheme fonts-dejavu-core)
bash "$(dirname "$0")/install-deps.sh" "${packages[@]}"

# The Russian decimal comma, as a Russian user sees the window.
work=$(mktemp -d)
localedef -i ru_RU -f UTF-8 "$work/ru_RU.UTF-8" 2>/dev/null || true
export LOCPATH=$work LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

# A display no other server holds: Xvfb picks it and writes its number once it accepts
# clients. (A display taken by chance could be another program's, which would get the keys.)
# No reset when the last client goes: a restarted program must find the server as it was.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" &
xvfb=$!
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.2
done
[ -s "$work/display" ] || { echo "the virtual X server did not start" >&2; exit 1; }
export DISPLAY=:$(head -1 "$work/display")

shoot() { xwd -silent -id "$1" | convert xwd:- "$2"; echo "wrote $2"; }

# One session of the program, under the environment given as NAME=VALUE arguments: a
# report, shot into $main_shot unless that is empty, then its schedule, into $schedule_shot.
session() {
    env "$@" "$program" &
    app=$!
    local main schedule
    main=$(xdotool search --sync --name '^Накопус$' | head -1)
    xdotool windowfocus --sync "$main"
    sleep 1
    # A top-up of 2000 a month, monthly capitalisation, and a target of 500 thousand.
    xdotool key --delay 80 Tab 2 0 0 0 Tab Tab Down Tab Tab Tab Tab Tab 5 0 0 Return
    sleep 1
    [ -n "$main_shot" ] && shoot "$main" "$main_shot"
    xdotool key ctrl+g
    schedule=$(xdotool search --sync --name '^Помесячный график' | head -1)
    sleep 2
    shoot "$schedule" "$schedule_shot"
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=""
}

# Starts the program under the environment given as NAME=VALUE arguments (a file to open
# may follow "--") and waits for its main window, which gets the keyboard.
start() {
    local environment=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do environment+=("$1"); shift; done
    [ "${1:-}" = -- ] && shift
    env "${environment[@]}" "$program" "$@" &
    app=$!
    main=$(xdotool search --sync --name '^Накопус$' | head -1)
    xdotool windowfocus --sync "$main"
    sleep 1
}

stop() {
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=""
}

# A file dialog's path, typed into its name field.
answer_dialog() {
    local dialog
    dialog=$(xdotool search --sync --onlyvisible --name "$1" | head -1)
    sleep 1
    xdotool windowfocus --sync "$dialog"
    # The dialog suggests a name of its own: the path typed takes its place.
    xdotool key ctrl+a
    xdotool type --delay 40 "$2"
    sleep 0.5
    xdotool key Return
    sleep 1
}

# Three offers compared, as a user makes them: each typed into the main window and added
# with "Добавить текущие условия"; then the horizon set to 60 months and the comparison
# saved. After a restart the saved file is opened and the window shot into $comparison_shot.
comparison_session() {
    local saved=$work/vklady.nakopus comparison
    rm -f "$saved"
    start "$@"
    # 100 000 roubles and 5000 a month at 10 % with monthly capitalisation, for 36 months
    # (the size task: seven Tabs from the list reach its term, checking it on the way).
    xdotool key --delay 80 1 0 0 0 0 0 Tab 5 0 0 0 Tab 1 0 Tab Down \
        Tab Tab Tab Tab Tab Tab Tab 3 6 Return
    xdotool key ctrl+shift+c
    comparison=$(xdotool search --sync --name '^Сравнение вкладов' | head -1)
    sleep 1
    xdotool key space
    sleep 0.5
    # 11 % with yearly capitalisation; from the term, past the report and the button, to
    # the deposit.
    xdotool windowfocus --sync "$main"
    xdotool key --delay 80 Tab Tab Tab 1 0 0 0 0 0 Tab 5 0 0 0 Tab 1 1 Tab \
        Up Up Up Up Down Down Down Down
    xdotool windowfocus --sync "$comparison"
    xdotool key space
    sleep 0.5
    # 12 % without capitalisation and without top-ups; back from the list to the deposit.
    xdotool windowfocus --sync "$main"
    xdotool key --delay 80 shift+Tab shift+Tab shift+Tab 1 0 0 0 0 0 Tab 0 Tab 1 2 Tab \
        Up Up Up Up
    xdotool windowfocus --sync "$comparison"
    xdotool key space
    sleep 0.5
    # The horizon, before the button in the window's order.
    xdotool key --delay 80 shift+Tab ctrl+a 6 0 Tab
    sleep 0.5
    xdotool key ctrl+s
    answer_dialog '^Сохранить сравнение' "$saved"
    [ -s "$saved" ] || { echo "the comparison was not saved to $saved" >&2; exit 1; }
    stop

    start "$@"
    xdotool key ctrl+shift+c
    comparison=$(xdotool search --sync --name '^Сравнение вкладов' | head -1)
    sleep 1
    xdotool key ctrl+o
    answer_dialog '^Открыть сравнение' "$saved"
    sleep 1
    shoot "$comparison" "$comparison_shot"
    stop
}

# The dated deposit's window, opened at start on the deposit it kept (1 000 000 at 18 % from
# 16.12.2026, 15 % from 16.03.2027, credited monthly at months' ends, a top-up and a
# withdrawal), shot into $dated_shot; then its statement, into $statement_shot.
dated_session() {
    local settings=$work/config/nakopus dated statement
    mkdir -p "$settings"
    cat >"$settings/nakopus.conf" <<'SETTINGS'
[datedDeposit]
opening=2026-12-16
term=12
deposit=1000000
rate=18
minimumBalance=500000
capitalisation=1
creditDay=1
operations=2027-05-20|200000, 2027-09-01|-300000
rateSteps=2027-03-16|15
SETTINGS
    start XDG_CONFIG_HOME="$work/config" "$@" -- --dated
    dated=$(xdotool search --sync --name '^Вклад по датам' | head -1)
    xdotool windowfocus --sync "$dated"
    sleep 1
    shoot "$dated" "$dated_shot"
    xdotool key ctrl+g
    statement=$(xdotool search --sync --name '^Выписка по вкладу' | head -1)
    sleep 2
    shoot "$statement" "$statement_shot"
    stop
}

if [ -z "$looks" ]; then
    mkdir -p docs
    main_shot=docs/main-window.png schedule_shot=docs/schedule-window.png session
    comparison_shot=docs/comparison-window.png comparison_session
    dated_shot=docs/dated-window.png statement_shot=docs/statement-window.png dated_session
    exit 0
fi

mkdir -p "$looks"
mkdir -p "$work/fonts"
cat >"$work/fonts/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/fonts/cache</cachedir>
</fontconfig>
CONF
main_shot=$looks/main-dark.png schedule_shot=$looks/schedule-dark.png \
    session QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
main_shot=$looks/main-scaled.png schedule_shot=$looks/schedule-scaled.png session QT_SCALE_FACTOR=1.5
main_shot=$looks/main-dejavu.png schedule_shot=$looks/schedule-dejavu.png \
    session FONTCONFIG_FILE="$work/fonts/fonts.conf"
comparison_shot=$looks/comparison-dark.png \
    comparison_session QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
comparison_shot=$looks/comparison-scaled.png comparison_session QT_SCALE_FACTOR=1.5
comparison_shot=$looks/comparison-dejavu.png \
    comparison_session FONTCONFIG_FILE="$work/fonts/fonts.conf"
dated_shot=$looks/dated-dark.png statement_shot=$looks/statement-dark.png \
    dated_session QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
dated_shot=$looks/dated-scaled.png statement_shot=$looks/statement-scaled.png \
    dated_session QT_SCALE_FACTOR=1.5
dated_shot=$looks/dated-dejavu.png statement_shot=$looks/statement-dejavu.png \
    dated_session FONTCONFIG_FILE="$work/fonts/fonts.conf"
