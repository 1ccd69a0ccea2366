#pragma once
// Frame times from the wall clock, for the window front end.

#include <chrono>

#include "engine/core/time.h"

namespace engine {

class RealClock final : public Clock {
  public:
    RealClock() : last_(std::chrono::steady_clock::now()) {}
    double next_frame_time() override {
        auto now = std::chrono::steady_clock::now();
        double dt = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return dt;
    }

  private:
    std::chrono::steady_clock::time_point last_;
};

}  // namespace engine
