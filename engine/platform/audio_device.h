#pragma once
// A sound output that calls back for samples from its own thread. The SDL device is the one
// the game uses; tests put in a device they drive by hand, so what the callback reads can be
// checked without timing a real thread.

#include <functional>

namespace engine {

class AudioDevice {
  public:
    // fill(out, frames): write `frames` mono float samples at sample_rate().
    using Fill = std::function<void(float* out, int frames)>;

    virtual ~AudioDevice() = default;
    virtual bool ok() const = 0;
    virtual int sample_rate() const = 0;
    // Runs fn while the callback cannot run (for changing what plays).
    virtual void locked(const std::function<void()>& fn) = 0;
};

}  // namespace engine
