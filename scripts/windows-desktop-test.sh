#!/usr/bin/env bash
# The Windows installer as a user meets it, under Wine on a virtual X server: a silent install
# into a fresh Wine prefix, the installed program started in Russian, Tab nine times to the
# size task and its report, the schedule window with its CSV and PDF, the comparison window and
# its file, the dated deposit's window and its statement's CSV, the banner's link to the
# installed Russian user guide, then a silent uninstall that must leave no file of ours behind.
#   windows-desktop-test.sh SETUP-EXE LINUX-NAKOPUS-REPORT [SCREENSHOT-FOLDER]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
setup="$(realpath "$1")"
linux_report="$(realpath "$2")"
shots="${3:-}"

bash "$here/install-deps.sh" wine wine64 xvfb xdotool xclip imagemagick x11-apps locales

work="$(mktemp -d)"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine hands what a program opens to the host's xdg-open (winebrowser): a stand-in first on the
# PATH records it, so that the banner's link opens no real browser.
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<'STUB'
#!/bin/sh
printf '%s\n' "$@" >>"$NAKOPUS_OPENED"
STUB
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH" NAKOPUS_OPENED="$work/opened"
display=:$((60 + RANDOM % 20))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
cleanup() {
    wineserver -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display

failures=0
check() { # check WHAT COMMAND...
    local what="$1"
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}

# xdotool's scan of the windows dies on X's BadWindow when Wine destroys a window meanwhile,
# as it does with its short-lived ones while a program starts: scan again until it holds.
find_window() { # find_window TITLE-REGEX SECONDS: the first visible window of that title
    local id deadline=$((SECONDS + $2))
    while [ "$SECONDS" -lt "$deadline" ]; do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)" || true
        if [ -n "$id" ] && xdotool getwindowname "$id" >/dev/null 2>&1; then
            echo "$id"
            return 0
        fi
        sleep 0.5
    done
    return 1
}
window_gone() { # window_gone TITLE-REGEX SECONDS: no visible window of that title, twice running
    local misses=0 deadline=$((SECONDS + $2))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -q .; then
            misses=0
        else
            misses=$((misses + 1))
            [ "$misses" -ge 2 ] && return 0
        fi
        sleep 0.5
    done
    return 1
}
focus() { # focus WINDOW: gives it the keyboard, or reports why not
    local _
    for _ in 1 2 3; do
        timeout 10 xdotool windowfocus --sync "$1" 2>/dev/null && return 0
        sleep 1
    done
    echo "cannot focus window $1" >&2
    return 1
}

pictures_installed() { # pictures_installed PAGE: the page shows pictures, each where it points
    local picture pictures
    pictures="$(grep -o '<img src="[^"]*"' "$1" | sed 's/^<img src="//; s/"$//')" || return 1
    for picture in $pictures; do
        [ -f "$(dirname "$1")/$picture" ] || return 1
    done
}

wineboot -i >/dev/null 2>&1
wineserver -p 2>/dev/null || true # one server for all the starts below
user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
install_dir="$user_dir/AppData/Local/Programs/Nakopus"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Накопус.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Nakopus'

wine "$setup" /S
wineserver -w
check "the setup installs the programs per user" test -f "$install_dir/nakopus.exe" -a \
    -f "$install_dir/nakopus-report.exe" -a -f "$install_dir/uninstall.exe"
check "the setup installs the Russian user guide in ru beside the programs" \
    grep -q '<html lang="ru">' "$install_dir/ru/user-guide.html"
check "the setup installs the English user guide beside the programs" \
    grep -q '<html lang="en">' "$install_dir/user-guide.html"
check "the setup installs the pictures the Russian guide shows" \
    pictures_installed "$install_dir/ru/user-guide.html"
check "the setup makes a Start-menu shortcut" test -f "$shortcut"
check "the setup lists the program among the installed ones" \
    bash -c "wine reg query '$uninstall_key' /v UninstallString >/dev/null"

# The Russian decimal comma, as a Russian user sees the window.
locales="$work/locales"
mkdir -p "$locales"
localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" 2>/dev/null || true
LOCPATH=$locales LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 wine "$install_dir/nakopus.exe" &
# A window found before it is mapped refuses the focus (X's BadMatch): only a visible one.
main="$(find_window '^Накопус$' 60)" || {
    echo "FAILED: the installed program shows its main window" >&2
    exit 1
}
focus "$main"
sleep 2
xdotool key --delay 120 Tab Tab Tab Tab Tab Tab Tab Tab Tab
sleep 2

[ -n "$shots" ] && mkdir -p "$shots" && xwd -silent -id "$main" | convert xwd:- "$shots/windows-main-window.png"

# The report's text, through the clipboard: a click into the report, select all, copy.
read -r width height < <(xdotool getwindowgeometry --shell "$main" |
    awk -F= '/WIDTH/ {w=$2} /HEIGHT/ {h=$2} END {print w, h}')
border=$(((width - 752) / 2))
top=$((height - 560 - border))
xdotool mousemove --window "$main" $((border + 583)) $((top + 300)) click 1
xdotool key --delay 120 ctrl+a ctrl+c
sleep 1
xclip -o -selection clipboard 2>/dev/null | tr -d '\r' >"$work/report.txt" || true
echo >>"$work/report.txt"
"$linux_report" --sep , --task size >"$work/expected.txt"
check "Tab nine times shows the size task's report, as the Linux build prints it" \
    cmp -s "$work/report.txt" "$work/expected.txt"
xdotool mousemove 0 0

# The schedule for the report's terms, and its CSV beside what the Linux build writes.
focus "$main"
xdotool key ctrl+g
schedule="$(find_window '^Помесячный график' 30)" || true
check "Ctrl+G opens the schedule window" test -n "$schedule"
sleep 3
[ -n "$shots" ] && xwd -silent -id "$schedule" | convert xwd:- "$shots/windows-schedule-window.png"
focus "$schedule"
csv='C:\users\Public\schedule.csv'
xdotool key --delay 200 shift+Tab shift+Tab shift+Tab space
sleep 3
# The dialog suggests a name of its own: each path typed below takes its place.
xdotool key ctrl+a
xdotool type --delay 60 "$csv"
xdotool key Return
sleep 3
"$linux_report" --sep , --task size --schedule >"$work/expected.csv"
check "the schedule saves as CSV, as the Linux build writes it" \
    cmp -s "$WINEPREFIX/drive_c/users/Public/schedule.csv" "$work/expected.csv"

# From the CSV button, two steps on to the PDF button.
pdf='C:\users\Public\schedule.pdf'
xdotool key --delay 200 Tab Tab space
sleep 3
xdotool key ctrl+a
xdotool type --delay 60 "$pdf"
xdotool key Return
sleep 5
check "the schedule saves as PDF" \
    bash -c "head -c 5 '$WINEPREFIX/drive_c/users/Public/schedule.pdf' | grep -q '^%PDF-'"

# The report's terms as an offer in the comparison window (its first button adds them), saved
# as a file that the Linux console tool reads. The schedule window, closed first, lay over
# the report.
focus "$schedule"
xdotool key alt+F4
sleep 1
xdotool mousemove --window "$main" $((border + 583)) $((top + 300)) click 1
xdotool mousemove 0 0
xdotool key ctrl+shift+c
comparison="$(find_window '^Сравнение вкладов' 30)" || true
check "Ctrl+Shift+C opens the comparison window" test -n "$comparison"
sleep 3
focus "$comparison"
xdotool key space
sleep 2
[ -n "$shots" ] && xwd -silent -id "$comparison" | convert xwd:- "$shots/windows-comparison-window.png"
offers='C:\users\Public\offers.nakopus'
xdotool key ctrl+s
sleep 3
xdotool key ctrl+a
xdotool type --delay 60 "$offers"
xdotool key Return
sleep 3
check "the comparison saves a file the Linux console tool reads, with the one offer" \
    bash -c "[ \"\$('$linux_report' --sep , --compare '$WINEPREFIX/drive_c/users/Public/offers.nakopus' | wc -l)\" = 2 ]"

# Esc closes the comparison window, which lay over the banner; the program ends with its
# main window.
focus "$comparison"
xdotool key Escape
check "Esc closes the comparison window" window_gone '^Сравнение вкладов' 10

# The dated deposit's window (Ctrl+D) on its initial deposit, opened today, and its statement
# (Ctrl+G there), saved as CSV beside what the Linux build writes for the same deposit.
focus "$main"
xdotool key ctrl+d
dated="$(find_window '^Вклад по датам' 30)" || true
check "Ctrl+D opens the dated deposit's window" test -n "$dated"
sleep 3
[ -n "$shots" ] && xwd -silent -id "$dated" | convert xwd:- "$shots/windows-dated-window.png"
focus "$dated"
xdotool key ctrl+g
statement="$(find_window '^Выписка по вкладу' 30)" || true
check "Ctrl+G there opens the statement window" test -n "$statement"
sleep 3
[ -n "$shots" ] && xwd -silent -id "$statement" | convert xwd:- "$shots/windows-statement-window.png"
focus "$statement"
statement_csv='C:\users\Public\statement.csv'
xdotool key --delay 200 shift+Tab shift+Tab shift+Tab space
sleep 3
xdotool key ctrl+a
xdotool type --delay 60 "$statement_csv"
xdotool key Return
sleep 3
"$linux_report" --sep , --open "$(date +%F)" --task size --schedule >"$work/statement.csv"
check "the statement saves as CSV, as the Linux build writes it" \
    cmp -s "$WINEPREFIX/drive_c/users/Public/statement.csv" "$work/statement.csv"
focus "$statement"
xdotool key Escape
check "Esc closes the statement window" window_gone '^Выписка по вкладу' 10
focus "$dated"
xdotool key Escape
check "Esc closes the dated deposit's window" window_gone '^Вклад по датам' 10

# The banner's link opens the installed guide, once. A fresh prefix may leave .html without
# a handler (its registration comes with the HTML engine left out above); a desktop with a
# browser has one, Wine's winebrowser. Wine's shell finds it among the machine's classes, not
# the user's.
wine reg add 'HKLM\Software\Classes\.html' /ve /d htmlfile /f >/dev/null 2>&1 || true
focus "$main"
xdotool mousemove --window "$main" $((border + 100)) $((top + 59)) click 1
xdotool mousemove 0 0
for _ in 1 2 3 4 5 6 7 8 9 10; do
    [ -s "$work/opened" ] && break
    sleep 1
done
check "the banner's link opens the installed Russian user guide, once" \
    bash -c "[ \"\$(wc -l <'$work/opened')\" = 1 ] && grep -q 'Nakopus/ru/user-guide\.html\$' '$work/opened'"
focus "$main"
xdotool key alt+F4
check "the program ends when its window is closed" timeout 30 wineserver -w
wineserver -k 2>/dev/null || true
wineserver -p 2>/dev/null || true

# The uninstaller copies itself away and runs from there: wait for every process.
wine "$install_dir/uninstall.exe" /S
timeout 60 wineserver -w || true
check "the uninstaller leaves no file behind" test ! -e "$install_dir"
check "the uninstaller removes the shortcut" test ! -e "$shortcut"
check "the uninstaller removes the installed-programs entry" \
    bash -c "! wine reg query '$uninstall_key' >/dev/null 2>&1"

[ "$failures" -eq 0 ]
