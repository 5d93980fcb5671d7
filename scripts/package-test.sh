#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, installs it on this machine,
# checks the installed programs, manual pages (English and Russian), user guides and desktop
# files, runs a session with an empty home folder to see that the program writes nothing,
# clicks the banner's link, then removes the package and looks for leftovers.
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
# The manual pages in English and in Russian, which render without a warning from groff (read
# as lintian reads them); man finds the Russian ones in a Russian locale.
bash scripts/install-deps.sh man-db >/dev/null
man_pages=(/usr/share/man/man1/nakopus.1.gz /usr/share/man/man1/nakopus-report.1.gz
    /usr/share/man/ru/man1/nakopus.1.gz /usr/share/man/ru/man1/nakopus-report.1.gz)
for page in "${man_pages[@]}"; do
    [ -f "$page" ] || fail "missing $page"
    gzip -t "$page" || fail "$page is not a valid gzip file"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page renders with warnings: $warnings"
done
for name in nakopus nakopus-report; do
    [ "$(man -L ru -w "$name")" = "/usr/share/man/ru/man1/$name.1.gz" ] ||
        fail "man -L ru does not find the Russian page of $name"
    [ "$(man -L C -w "$name")" = "/usr/share/man/man1/$name.1.gz" ] ||
        fail "man -L C does not find the English page of $name"
done
desktop=/usr/share/applications/$app_id.desktop
metainfo=/usr/share/metainfo/$app_id.metainfo.xml
for f in "$desktop" "$metainfo" /usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    /usr/share/icons/hicolor/{16x16,32x32,48x48}/apps/$app_id.png; do
    [ -f "$f" ] || fail "missing $f"
done
# The user guides, each with the pictures its page shows: the Russian one, which the banner's
# link opens, and the English one.
guide=/usr/share/nakopus/ru/user-guide.html
for page in "$guide" /usr/share/nakopus/user-guide.html; do
    grep -q '<meta charset="utf-8">' "$page" || fail "no user guide at $page"
    pictures=$(grep -o '<img src="[^"]*"' "$page" | sed 's/^<img src="//; s/"$//')
    [ -n "$pictures" ] || fail "$page shows no pictures"
    for picture in $pictures; do
        [ -f "$(dirname "$page")/$picture" ] || fail "$page shows $picture, which is not installed"
    done
done
grep -q '<html lang="ru">' "$guide" || fail "$guide is not the Russian guide"
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
# A home page is named only when the build has one (NAKOPUS_MAKER_URL); AppStream 1.0 warns of
# its absence, which 0.16 did not know, and the guide is installed with the program.
validate=(appstreamcli validate --no-net --pedantic)
if ! grep -q '<url type="homepage">' "$metainfo" &&
    [ "$(appstreamcli --version | grep -o '[0-9][0-9]*' | head -n 1)" -ge 1 ]; then
    validate+=(--override=url-homepage-missing=info)
fi
"${validate[@]}" "$metainfo" || fail "metainfo does not validate"

# A session of the installed program with an empty home: nothing may appear in it.
home=$(mktemp -d)
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
    XDG_DATA_HOME=$home/.local/share QT_QPA_PLATFORM=offscreen \
    timeout -s TERM 3 nakopus || [ $? -eq 124 ] || fail "the program did not run"
written=$(find "$home" -mindepth 1)
rm -rf "$home"
[ -z "$written" ] || fail "the program wrote: $written"

# A click on the banner's link, on a virtual X server, hands the installed guide to the desktop
# once: a stand-in xdg-open first on the PATH records what it was given. Then the stand-in
# fails, as xdg-open does when nothing can open a page: a second click must bring up a
# message, a second window of the program's title.
bash scripts/install-deps.sh xvfb xdotool >/dev/null
session=$(mktemp -d)
mkdir "$session/bin" "$session/home"
cat >"$session/bin/xdg-open" <<'STUB'
#!/bin/sh
[ -e "$NAKOPUS_OPENED.fail" ] && exit 3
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
    touch "$session/opened.fail"
    sleep 1
    DISPLAY=$display xdotool mousemove --window "$window" 100 59 click 1
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        windows=$(DISPLAY=$display xdotool search --onlyvisible --name '^Накопус$' 2>/dev/null |
            wc -l) || true
        [ "$windows" -ge 2 ] && break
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
[ "${windows:-0}" -ge 2 ] || fail "the banner's link showed no message when nothing opened it"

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
    "guides in English and Russian, validated, ran without writing, opened the Russian guide" \
    "from its link and said so when nothing opened it, removed cleanly"
