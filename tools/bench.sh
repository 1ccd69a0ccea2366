#!/usr/bin/env bash
# Builds the optimised build and runs the benchmarks; extra arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target snack_bench
exec build/release/snack_bench "$@"
