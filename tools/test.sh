#!/usr/bin/env bash
# Checks the source rules, builds the debug build with sanitizers and runs every test and
# scenario.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
# The rules need no build, so a broken one fails in seconds.
tools/check-rules.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset dev -j2
