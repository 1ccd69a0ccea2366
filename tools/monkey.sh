#!/usr/bin/env bash
# Random play, longer than the test command's: seeded taps, drags, back keys and pauses over
# every scene of the build list (or one), in the build with sanitizers, so a crash, a memory
# fault or a scene left stuck stops it. It prints the seed, and the line that replays a
# failing scene alone.
#   tools/monkey.sh [--events N] [--seed N] [--scene NAME]
# --events is the number of events in all, shared among the scenes played (default 20000);
# without --seed a new one is drawn and printed.
set -euo pipefail
cd "$(dirname "$0")/.."
events=20000 seed="" scene=""
while [ $# -gt 0 ]; do
    case "$1" in
    --events) events=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --scene) scene=$2; shift 2 ;;
    *)
        echo "usage: tools/monkey.sh [--events N] [--seed N] [--scene NAME]" >&2
        exit 2
        ;;
    esac
done
[[ $events =~ ^[0-9]+$ && $events -gt 0 ]] || {
    echo "monkey: --events needs a whole number above 0, got '$events'" >&2
    exit 2
}
tools/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target snackshack
game=build/dev/snackshack
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=exitcode=86 UBSAN_OPTIONS=exitcode=86:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:exitcode=86"
if [ -n "$scene" ]; then
    scenes=1
else
    scenes=$("$game" --list-scenes | wc -l)
fi
per_scene=$(((events + scenes - 1) / scenes))
[ -n "$seed" ] || seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
args=(--monkey "$per_scene" --seed "$seed")
[ -z "$scene" ] || args+=(--scene "$scene")
echo "monkey: $events events, $per_scene a scene, seed $seed"
exec "$game" "${args[@]}"
