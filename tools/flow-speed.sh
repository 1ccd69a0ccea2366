#!/usr/bin/env bash
# How fast the headless flows run: every scenario with the optimised build, printing the game
# seconds it plays, the wall seconds it takes and their ratio, then the same for the set. The
# last column leaves out what every run pays before its first frame (the game started and
# stopped with no frames, the fastest of five), which bounds the ratio of a short scenario.
# The runs share one picture cache, as the test command's do; --cold starts it empty.
#   tools/flow-speed.sh [--cold] [--no-build]
set -euo pipefail
cd "$(dirname "$0")/.."
cold=0 build=1
for a in "$@"; do
    case "$a" in
        --cold) cold=1 ;;
        --no-build) build=0 ;;
        *) echo "usage: tools/flow-speed.sh [--cold] [--no-build]" >&2; exit 2 ;;
    esac
done
if [ "$build" -eq 1 ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target snackshack -j2 >/dev/null
fi
game=build/release/snackshack
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cache=build/release/flow-speed-cache
[ "$cold" -eq 1 ] && rm -rf "$cache"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
start_cost=9
for i in 1 2 3 4 5; do
    a=$(date +%s.%N)
    "$game" --headless --data-dir "$work/start" --cache-dir "$cache" --frames 0 >/dev/null 2>&1
    b=$(date +%s.%N)
    start_cost=$(awk -v a="$a" -v b="$b" -v m="$start_cost" 'BEGIN{d = b - a; print (d < m ? d : m)}')
done
printf 'start and stop with no frames: %.3f s\n' "$start_cost"
total_game=0 total_wall=0 slowest=""
printf '%-34s %9s %9s %9s %12s\n' scenario game_s wall_s ratio "past_start"
for scn in scenarios/*.scn; do
    name=$(basename "$scn" .scn)
    start=$(date +%s.%N)
    out=$("$game" --headless --data-dir "$work/$name" --cache-dir "$cache" --scenario "$scn" 2>&1) ||
        { echo "$name: the scenario failed" >&2; echo "$out" | tail -5 >&2; exit 1; }
    end=$(date +%s.%N)
    g=$(echo "$out" | awk '/^game time /{print $3}' | tail -1)
    w=$(awk -v a="$start" -v b="$end" 'BEGIN{print b - a}')
    r=$(awk -v g="$g" -v w="$w" 'BEGIN{print g / w}')
    past=$(awk -v g="$g" -v w="$w" -v s="$start_cost" 'BEGIN{d = w - s; print (d > 0.001 ? g / d : 0)}')
    printf '%-34s %9.2f %9.3f %8.0fx %11.0fx\n' "$name" "$g" "$w" "$r" "$past"
    total_game=$(awk -v a="$total_game" -v b="$g" 'BEGIN{print a + b}')
    total_wall=$(awk -v a="$total_wall" -v b="$w" 'BEGIN{print a + b}')
    slowest=$(printf '%s\n%s %s' "$slowest" "$r" "$name")
done
printf '%-34s %9.2f %9.3f %8.0fx\n' "the whole set" "$total_game" "$total_wall" \
    "$(awk -v g="$total_game" -v w="$total_wall" 'BEGIN{print g / w}')"
echo "slowest: $(echo "$slowest" | sed '/^$/d' | sort -g | head -1 | awk '{printf "%s at %.0fx", $2, $1}')"
echo "goals: every scenario at least 100x real time, the whole set at least 300x"
