#pragma once
// The rest of the platform the game touches: web links, the network, quitting, screen sleep
// and the frame rate.

#include <string_view>

namespace engine {

enum class SleepTimeout { never, system };

class Device {
  public:
    virtual ~Device() = default;
    virtual void open_url(std::string_view address) = 0;
    virtual bool network_reachable() const = 0;
    virtual void quit() = 0;
    virtual void set_sleep_timeout(SleepTimeout t) = 0;
    virtual void set_target_frame_rate(int frames_per_second) = 0;
};

}  // namespace engine
