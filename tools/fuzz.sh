#!/usr/bin/env bash
# Fuzzes the game's readers: builds the fuzz targets (tests/fuzz/) with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer in build/fuzz, and runs each target for a
# given time, starting from its saved inputs in fuzz/corpus/TARGET.
#   tools/fuzz.sh [--seconds N] [--parallel N] [TARGET...]
#     --seconds N    how long each target runs (default 600)
#     --parallel N   how many targets run at once (default 1)
#     TARGET         scenario, settings, sounds, store (every one when none is named)
# Inputs that reach new code are kept in build/fuzz/corpus/TARGET (fuzz/corpus is left as it
# is); a crash, a hang or a broken promise is written to build/fuzz/findings/TARGET/ and the
# script exits 1. Once it is fixed, copy the input into fuzz/corpus/TARGET/: the test command
# replays every saved input (the fuzz_corpus_* tests), so it stays fixed.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=600
parallel=1
targets=()
all_targets=(scenario settings sounds store)
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds)
            seconds=${2:?--seconds needs a number}
            shift 2
            ;;
        --parallel)
            parallel=${2:?--parallel needs a number}
            shift 2
            ;;
        -h | --help)
            sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
            exit 0
            ;;
        -*)
            echo "fuzz: unknown option $1 (see --help)" >&2
            exit 2
            ;;
        *)
            targets+=("$1")
            shift
            ;;
    esac
done
[[ $seconds =~ ^[1-9][0-9]{0,6}$ ]] || { echo "fuzz: --seconds takes a whole number from 1 to 9999999" >&2; exit 2; }
[[ $parallel =~ ^[1-9][0-9]?$ ]] || { echo "fuzz: --parallel takes a whole number from 1 to 99" >&2; exit 2; }
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")
for t in "${targets[@]}"; do
    [[ " ${all_targets[*]} " == *" $t "* ]] || { echo "fuzz: no target '$t' (targets: ${all_targets[*]})" >&2; exit 2; }
done

# clang and its runtime libraries (libFuzzer among them) are only needed here.
tools/install-deps.sh --fuzz

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSNACK_FUZZ=ON -DSNACK_SANITIZE=OFF -DSNACK_WERROR=OFF -DSNACK_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target "${targets[@]/#/fuzz_}"

# One target's run; its log is build/fuzz/logs/TARGET.log.
run_one() {
    local t=$1
    mkdir -p "$build/corpus/$t" "$build/findings/$t" "$build/logs"
    local log="$build/logs/$t.log"
    echo "fuzz: $t for ${seconds} s (log: $log)"
    local rc=0
    # A single input that takes over 25 s or 2 GB is a finding too (a hang, memory without
    # bound); detect_leaks is on, as the game runs for hours.
    "$build/fuzz_$t" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$t/" \
        "$build/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1 || rc=$?
    local runs
    runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+)/\1/p' "$log" | tail -1)
    if [ "$rc" -eq 0 ]; then
        echo "fuzz: $t ran ${seconds} s, ${runs:-?} inputs, no finding"
    else
        echo "fuzz: $t FOUND a fault (exit $rc); the input is in $build/findings/$t/:"
        grep -E '^(==[0-9]+==ERROR|SUMMARY|fuzz finding|.*runtime error)' "$log" | head -5 | sed 's/^/    /'
    fi
    return "$rc"
}

failed=()
pids=()
names=()
# Waits for the oldest run still going.
wait_one() {
    if ! wait "${pids[0]}"; then failed+=("${names[0]}"); fi
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
}
for t in "${targets[@]}"; do
    [ ${#pids[@]} -lt "$parallel" ] || wait_one
    run_one "$t" &
    pids+=($!)
    names+=("$t")
done
while [ ${#pids[@]} -gt 0 ]; do wait_one; done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: findings in: ${failed[*]}"
    exit 1
fi
echo "fuzz: every target ran ${seconds} s without a finding"
