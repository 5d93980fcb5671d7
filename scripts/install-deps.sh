#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, if any is missing;
# given package names, installs those instead.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev libjpeg-dev
    nlohmann-json3-dev # the comparison file, header-only: the Windows build takes it too
    libgtest-dev libgmock-dev libbenchmark-dev
    poppler-utils # pdftotext: the tests read the schedule's PDF
    cmark # renders the user guide that the banner link opens
    python3 # the income-tax rule is held to a second reckoning of it in Python
    fonts-dejavu-core locales
    fonts-liberation2 # the sans face the window's layout is drawn for
    qt6-translations-l10n # Qt's own texts in Russian
    dpkg-dev fakeroot desktop-file-utils appstream # the Debian package and its checks
    clang libclang-rt-dev # the fuzz targets: clang with libFuzzer
)
[ "$#" -gt 0 ] && packages=("$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ "${#missing[@]}" -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
