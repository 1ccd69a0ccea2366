#!/usr/bin/env bash
# The crawler: plays the game from the splash as a child would, tapping every button and
# piece (stations by their steps in scenarios/crawl/), says how each scene reached was left,
# and draws the scene map it found into docs/scene-map.svg (Graphviz).
#   tools/crawl.sh [--crawl-allow-unbuilt] [--crawl-allow-known A,B] [--crawl-seconds S]
# It fails on a scene never reached, a scene with no way out, or scenes still to build.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target snackshack
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=exitcode=86 UBSAN_OPTIONS=exitcode=86:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:exitcode=86"
map=build/dev/scene-map.dot
rc=0
build/dev/snackshack --crawl --crawl-map "$map" "$@" || rc=$?
if [ -s "$map" ]; then
    mkdir -p docs
    dot -Tsvg -o docs/scene-map.svg "$map"
    echo "crawl: drew docs/scene-map.svg"
fi
exit "$rc"
