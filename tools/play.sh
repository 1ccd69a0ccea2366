#!/usr/bin/env bash
# Builds the optimised game and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target snackshack
exec build/release/snackshack "$@"
