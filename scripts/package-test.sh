#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, installs it on this machine,
# checks the installed programs, manual pages and desktop files, runs a session with an
# empty home folder to see that the program writes nothing, then removes the package and
# looks for leftovers.
# Needs root (or sudo): it installs and removes a system package.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "package test skipped: needs root or sudo"
        exit 0
    fi
    sudo="sudo"
fi

fail() {
    echo "package test FAILED: $*" >&2
    exit 1
}

app_id=example.nakopus.nakopus
(cd "$build" && rm -f nakopus_*.deb nakopus-dbgsym_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/nakopus_*.deb)
dbgsym=$(ls "$build"/nakopus-dbgsym_*.deb)
echo "built $(basename "$deb") and $(basename "$dbgsym")"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no dependency on Qt 6 Widgets"
dpkg-deb -f "$deb" Depends | grep -q 'libjpeg' || fail "no dependency on libjpeg"
# The chart is the program's own drawing: no charting library, which the Windows build lacks.
! dpkg-deb -f "$deb" Depends | grep -q 'libqt6charts' || fail "a dependency on Qt Charts"

$sudo dpkg --purge nakopus >/dev/null 2>&1 || true
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null
installed=$(dpkg -L nakopus)

[ "$(command -v nakopus)" = /usr/bin/nakopus ] || fail "nakopus is not on the PATH"
[ "$(command -v nakopus-report)" = /usr/bin/nakopus-report ] ||
    fail "nakopus-report is not on the PATH"
# The program's own version is the package's without the Debian revision (-1~deb12).
version=$(dpkg-deb -f "$deb" Version)
version=${version%-*}
[ "$(nakopus-report --version)" = "nakopus-report $version" ] ||
    fail "nakopus-report --version does not give $version"
# Stripped programs, whose debug information the symbols package holds under their build IDs.
symbols=$(dpkg-deb -c "$dbgsym")
for program in /usr/bin/nakopus /usr/bin/nakopus-report; do
    [[ "$(readelf -S "$program")" != *.debug_info* ]] || fail "$program is not stripped"
    id=$(readelf -n "$program" | sed -n 's/.*Build ID: //p')
    [[ -n "$id" && "$symbols" == *"/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"* ]] ||
        fail "$(basename "$dbgsym") has no debug information for $program"
done
man_pages=(/usr/share/man/man1/nakopus.1.gz /usr/share/man/man1/nakopus-report.1.gz)
for page in "${man_pages[@]}"; do
    [ -f "$page" ] || fail "missing $page"
    gzip -t "$page" || fail "$page is not a valid gzip file"
done
desktop=/usr/share/applications/$app_id.desktop
metainfo=/usr/share/metainfo/$app_id.metainfo.xml
for f in "$desktop" "$metainfo" /usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    /usr/share/icons/hicolor/{16x16,32x32,48x48}/apps/$app_id.png; do
    [ -f "$f" ] || fail "missing $f"
done
# The user guide that the banner's link opens, with its pictures.
guide=/usr/share/nakopus/user-guide.html
grep -q '<meta charset="utf-8">' "$guide" || fail "no user guide at $guide"
for picture in main-window schedule-window comparison-window; do
    [ -f "/usr/share/nakopus/$picture.png" ] || fail "the user guide lacks $picture.png"
done
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "metainfo does not validate"

# A session of the installed program with an empty home: nothing may appear in it.
home=$(mktemp -d)
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
    XDG_DATA_HOME=$home/.local/share QT_QPA_PLATFORM=offscreen \
    timeout -s TERM 3 nakopus || [ $? -eq 124 ] || fail "the program did not run"
written=$(find "$home" -mindepth 1)
rm -rf "$home"
[ -z "$written" ] || fail "the program wrote: $written"

# A click on the banner's link, on a virtual X server, hands the installed guide to the desktop
# once: a stand-in xdg-open first on the PATH records what it was given.
bash scripts/install-deps.sh xvfb xdotool >/dev/null
session=$(mktemp -d)
mkdir "$session/bin" "$session/home"
cat >"$session/bin/xdg-open" <<'STUB'
#!/bin/sh
printf '%s\n' "$@" >>"$NAKOPUS_OPENED"
STUB
chmod +x "$session/bin/xdg-open"
display=:$((80 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
xvfb=$!
sleep 1
DISPLAY=$display PATH=$session/bin:$PATH NAKOPUS_OPENED=$session/opened HOME=$session/home \
    QT_QPA_PLATFORM=xcb timeout -s TERM 30 nakopus >"$session/window.log" 2>&1 &
app=$!
window=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name '^Накопус$' |
    head -n 1) || true
if [ -n "$window" ]; then
    sleep 1
    DISPLAY=$display xdotool mousemove --window "$window" 100 59 click 1
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        [ -s "$session/opened" ] && break
        sleep 1
    done
fi
kill "$app" "$xvfb" 2>/dev/null || true
wait "$app" "$xvfb" 2>/dev/null || true
opened=$(cat "$session/opened" 2>/dev/null || true)
log=$(cat "$session/window.log")
rm -rf "$session"
[ -n "$window" ] || fail "the window did not open on a virtual X server: $log"
# A build given a web address of its own opens that instead.
expected=$(sed -n 's/^NAKOPUS_MAKER_URL:STRING=//p' "$build/CMakeCache.txt")
[ "$opened" = "${expected:-$guide}" ] ||
    fail "the banner's link opened '$opened', not ${expected:-$guide}"

DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq nakopus >/dev/null
left=""
while IFS= read -r path; do
    [ -e "$path" ] && [ ! -d "$path" ] && left+="$path "
done <<<"$installed"
[ -z "$left" ] || fail "left behind after removal: $left"
for path in /usr/bin/nakopus-report "${man_pages[@]}"; do
    [ ! -e "$path" ] || fail "left behind after removal: $path"
done
echo "package test passed: installed with the console tool, the manual pages and the user" \
    "guide, validated, ran without writing, opened the guide from its link, removed cleanly"
