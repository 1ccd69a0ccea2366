#pragma once
// The one seedable random source of the game.

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    static constexpr std::uint64_t kDefaultSeed = 5489u;  // the seed of a run given none
    explicit Random(std::uint64_t seed = kDefaultSeed) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }

    // Integer in [lo, hi); lo when the range is empty.
    int range(int lo, int hi);
    // Float in [lo, hi], both ends included.
    float range(float lo, float hi);
    // Float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

  private:
    std::mt19937_64 gen_;
};

}  // namespace engine
