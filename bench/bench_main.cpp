// The one entry point of the benchmark program; each bench/*.cpp adds its own benchmarks and
// the ratio lines (bench/ratio.h) printed after the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "bench/ratio.h"

namespace bench {

std::vector<Ratio>& ratios() {
    static std::vector<Ratio> list;
    return list;
}

namespace {

// The usual table, and every run's time kept for the ratio lines at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration && r.iterations > 0) {
                values_[r.benchmark_name()] =
                    r.real_accumulated_time / static_cast<double>(r.iterations);
                for (const auto& [name, c] : r.counters)
                    values_[r.benchmark_name() + "#" + name] = c.value;
            }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        bool any = false;
        for (const Ratio& q : ratios()) {
            auto a = values_.find(q.ours), b = values_.find(q.baseline);
            if (a == values_.end() || b == values_.end() || b->second <= 0) continue;
            if (!any) std::printf("\nratios (ours / baseline, one run each):\n");
            any = true;
            double x = a->second / b->second;
            std::printf("  %-58s %6.3fx", q.label.c_str(), x);
            if (q.goal > 0)
                std::printf("   goal <= %.2fx: %s", q.goal, x <= q.goal ? "met" : "NOT met");
            std::printf("\n");
        }
        std::fflush(stdout);
    }

  private:
    // Seconds per iteration by benchmark name, and counters as "NAME#COUNTER".
    std::map<std::string, double> values_;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
