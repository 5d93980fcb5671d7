#!/usr/bin/env bash
# Builds the program and opens its window. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j"$(nproc)" --target nakopus
exec build/ui/nakopus "$@"
