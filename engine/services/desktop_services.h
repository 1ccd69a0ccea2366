#pragma once
// The device services on a desktop computer. What a phone does by itself (buzz, share sheet,
// screenshot) is kept as state for the window front end, which shows it honestly: a buzz
// indicator, a "saved to" note, the PNG written from the last drawn frame.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/desktop_advertising.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/services/sharing.h"
#include "engine/services/vibration.h"

namespace engine {

class DesktopVibration final : public Vibration {
  public:
    bool vibrating() const { return !pattern_.empty(); }
    const std::vector<int>& pattern() const { return pattern_; }
    int repeat() const { return repeat_; }

    void vibrate(int milliseconds) override { vibrate_pattern({0, milliseconds}, -1); }
    void vibrate_pattern(const std::vector<int>& pattern, int repeat) override;
    void cancel() override;
    // Ends a pattern that does not repeat once it has played.
    void advance(double real_dt) override;

  private:
    std::vector<int> pattern_;
    int repeat_ = -1;
    double left_ms_ = 0;
};

class DesktopSharing final : public Sharing {
  public:
    struct Request {
        std::string path;
        CaptureDone done;
    };
    // The front end takes the waiting request after drawing a frame, writes the PNG and
    // calls done(path, ok).
    std::optional<Request> take_capture_request();
    const std::string& last_shared_text() const { return text_; }
    const std::string& last_shared_image() const { return image_; }

    void capture_screenshot(std::string path, CaptureDone done) override;
    void share(std::string_view text, std::string_view image_path) override;

  private:
    std::vector<Request> requests_;
    std::string text_, image_;
};

class DesktopDevice final : public Device {
  public:
    // `opener` opens an address in the browser (the default asks the system through SDL).
    explicit DesktopDevice(std::function<bool(std::string_view)> opener = {});

    SleepTimeout sleep_timeout() const { return sleep_; }
    int target_frame_rate() const { return frame_rate_; }

    void open_url(std::string_view address) override;
    // True when some network interface other than loopback is up with an address.
    bool network_reachable() const override;
    void quit() override;
    void set_sleep_timeout(SleepTimeout t) override { sleep_ = t; }
    void set_target_frame_rate(int fps) override { frame_rate_ = fps; }

  private:
    std::function<bool(std::string_view)> opener_;
    SleepTimeout sleep_ = SleepTimeout::system;
    int frame_rate_ = -1;  // -1: the platform's default
};

// The desktop set, configured from the settings file (addresses, and "rewarded_seconds" for
// the length of the rewarded placeholder, 5 when not set).
struct DesktopServices {
    explicit DesktopServices(const Settings& settings);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    DesktopDevice device;
    DesktopAdvertising ads;
    DesktopVibration vibration;
    DesktopSharing sharing;
};

}  // namespace engine
