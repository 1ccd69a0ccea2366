#pragma once
// Game time (scaled, capped per frame) and real time (unscaled), as the scripts read them.

#include <cstdint>

namespace engine {

struct Time {
    static constexpr double kFixedStep = 0.02;
    static constexpr double kMaxFrameTime = 0.333;
    // Summing frame times drifts by a few ulps; a wait due within this slack counts as due,
    // so half a second is exactly 30 frames at 60 per second.
    static constexpr double kSlack = 1e-9;

    double delta_time = 0;           // game seconds this frame (the fixed step inside fixed_update)
    double unscaled_delta_time = 0;  // real seconds this frame
    double time = 0;                 // game seconds since start
    double unscaled_time = 0;        // real seconds since start (frozen by nothing)
    double fixed_time = 0;           // game time of the last fixed step
    double time_scale = 1;
    std::int64_t frame_count = 0;
    bool in_fixed_step = false;
};

// Where frame times come from: the window front end reads the wall clock, headless runs use
// a virtual clock that advances by exactly one frame at a time.
class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds of real time since the previous call.
    virtual double next_frame_time() = 0;
};

class VirtualClock final : public Clock {
  public:
    explicit VirtualClock(double frame_time = 1.0 / 60.0) : frame_time_(frame_time) {}
    double next_frame_time() override { return frame_time_; }
    void set_frame_time(double t) { frame_time_ = t; }

  private:
    double frame_time_;
};

}  // namespace engine
