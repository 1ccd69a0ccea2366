// The benchmarks program: every bench/*.cpp file adds its cases.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
