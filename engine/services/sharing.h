#pragma once
// Screenshots and the share sheet. A screenshot is taken by the front end after the frame is
// drawn, so the request carries a callback that runs once the PNG is written (or failed).

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Sharing {
  public:
    using CaptureDone = std::function<void(const std::string& path, bool ok)>;

    virtual ~Sharing() = default;
    // An empty path lets the service choose where the PNG goes.
    virtual void capture_screenshot(std::string path, CaptureDone done) = 0;
    virtual void share(std::string_view text, std::string_view image_path) = 0;

    // Once a frame at the input step, with the real frame time.
    virtual void advance(double /*real_dt*/) {}
};

}  // namespace engine
