#include "engine/core/random.h"

namespace engine {

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> d(lo, hi - 1);
    return d(gen_);
}

float Random::range(float lo, float hi) {
    if (hi < lo) std::swap(lo, hi);
    // Draw over 2^24 + 1 evenly spaced steps so both ends can come up.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> d(0, kSteps);
    double t = static_cast<double>(d(gen_)) / kSteps;
    return static_cast<float>(lo + (hi - lo) * t);
}

}  // namespace engine
