#pragma once
// Ratio lines the benchmark prints after its table: how our layer compares with the plain
// library doing the same work, so nobody has to divide figures by hand.
//   SNACK_RATIO("physics layer / raw Box2D", "BM_Ours", "BM_Plain", 1.05);

#include <string>
#include <vector>

namespace bench {

struct Ratio {
    std::string label;
    // Benchmark names as the table prints them (their times), or "NAME#COUNTER" (a counter).
    std::string ours, baseline;
    double goal = 0;  // the largest ratio that meets the goal; 0: none stated
};

std::vector<Ratio>& ratios();

struct AddRatio {
    explicit AddRatio(Ratio r) { ratios().push_back(std::move(r)); }
};

}  // namespace bench

#define SNACK_RATIO_CAT2(a, b) a##b
#define SNACK_RATIO_CAT(a, b) SNACK_RATIO_CAT2(a, b)
#define SNACK_RATIO(label, ours, baseline, goal)                 \
    static const ::bench::AddRatio SNACK_RATIO_CAT(snack_ratio_, \
                                                   __LINE__)({label, ours, baseline, goal})
