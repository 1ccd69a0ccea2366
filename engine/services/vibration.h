#pragma once
// Device vibration.

#include <vector>

namespace engine {

class Vibration {
  public:
    virtual ~Vibration() = default;
    virtual void vibrate(int milliseconds) = 0;
    // Alternating off and on durations in milliseconds, starting with off. `repeat` is the
    // index to loop back to after the last entry; -1 plays the pattern once.
    virtual void vibrate_pattern(const std::vector<int>& pattern, int repeat) = 0;
    virtual void cancel() = 0;

    // Once a frame at the input step, with the real frame time.
    virtual void advance(double /*real_dt*/) {}
};

}  // namespace engine
