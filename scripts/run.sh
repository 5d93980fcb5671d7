#!/usr/bin/env bash
# Builds the program and its console tool, and opens the window. Installs what is missing
# first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j"$(nproc)" --target nakopus nakopus-report
exec build/ui/nakopus "$@"
