#!/usr/bin/env bash
# Packs a Windows build (scripts/windows-build.sh makes it) into Nakopus-<version>-setup.exe
# and the portable Nakopus-<version>-portable.zip, both in the build folder.
# Usage: windows-package.sh BUILD-FOLDER QT-FOLDER
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="$(cd "$1" && pwd)"
qt="$2"

bash "$here/install-deps.sh" nsis zip qt6-translations-l10n
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"

# The licence texts of everything the folder holds besides our own programs: Qt's and
# libjpeg's come with the Windows Qt (scripts/windows-qt.sh), the run time's from Debian.
licenses="$build/licenses"
rm -rf "$licenses" && mkdir -p "$licenses/mingw"
cp -r "$qt/licenses/qt" "$qt/licenses/libjpeg" "$licenses/"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$licenses/mingw/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$licenses/mingw/mingw-w64-winpthreads.txt"
cat >"$licenses/README.txt" <<'TEXT'
Накопус itself is under the MIT licence (LICENSE.txt beside the programs).

It ships, unchanged, as separate libraries:
- Qt 6 (Qt6Core, Qt6Gui, Qt6Widgets, Qt6PrintSupport and the plugins in plugins\), under the
  GNU Lesser General Public License version 3 (qt\LGPL-3.0-only.txt, which supplements the
  GNU General Public License version 3, qt\GPL-3.0-only.txt). Its source is Debian's qt6-base
  source package, version 6.4.2; you may replace these libraries with your own build of Qt.
  The third-party code inside Qt is under the licences in qt\3rdparty\.
- libjpeg-turbo, linked into nakopus.exe (libjpeg\).
- The GCC run-time libraries libstdc++-6.dll and libgcc_s_seh-1.dll, under the GPL version 3
  with the GCC Runtime Library Exception, and libwinpthread-1.dll of MinGW-w64 (mingw\).
TEXT

stage="$build/stage"
rm -rf "$stage"
cmake -DNAKOPUS_THIRD_PARTY_LICENSES="$licenses" "$build" >/dev/null
cmake --install "$build" --prefix "$stage" >/dev/null

# What the installer writes and the uninstaller removes, from the same listing.
(
    cd "$stage"
    find . -type d | sort | while read -r dir; do
        win="${dir#.}"
        echo "SetOutPath \"\$INSTDIR${win//\//\\}\""
        find "$dir" -maxdepth 1 -type f | sort | while read -r file; do
            echo "File \"$stage/${file#./}\""
        done
    done
    echo "SetOutPath \"\$INSTDIR\""
) >"$build/files.nsh"
(
    cd "$stage"
    find . -type f | sort | while read -r file; do
        win="${file#.}"
        echo "Delete \"\$INSTDIR${win//\//\\}\""
    done
    find . -mindepth 1 -type d | sort -r | while read -r dir; do
        win="${dir#.}"
        echo "RMDir \"\$INSTDIR${win//\//\\}\""
    done
) >"$build/unfiles.nsh"

setup="$build/Nakopus-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$root/assets/nakopus.ico" \
    -DFILES="$build/files.nsh" -DUNFILES="$build/unfiles.nsh" -DOUTFILE="$setup" \
    "$root/assets/windows/installer.nsi"

zip="$build/Nakopus-$version-portable.zip"
rm -f "$zip"
(cd "$stage/.." && rm -rf "Nakopus-$version" && cp -r stage "Nakopus-$version" &&
    zip -qr -X "$zip" "Nakopus-$version" && rm -rf "Nakopus-$version")
echo "$setup"
echo "$zip"
