#!/usr/bin/env bash
# Installs what is needed, builds the release preset and starts the game (flags pass through).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target starmane starmane_navmeshes
exec build/release/app/starmane "$@"
