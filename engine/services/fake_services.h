#pragma once
// Test stand-ins for the device services. Each records its calls in one shared log
// ("banner show", "interstitial Mode1", "rewarded Mode1", "vibrate 40", "open_url <address>").
// Results that a real platform reports later (a rewarded video's end, a written screenshot)
// arrive at the next frame's input step, so a test sees the same one-frame delay a phone gives.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/advertising.h"
#include "engine/services/call_log.h"
#include "engine/services/device.h"
#include "engine/services/sharing.h"
#include "engine/services/vibration.h"

namespace engine {

class FakeAdvertising final : public Advertising {
  public:
    enum class Outcome { complete, skip, fail };

    FakeAdvertising(CallLog& log, std::string more_games) : log_(&log), more_games_(more_games) {}

    // How the next rewarded video ends (then back to complete).
    void set_next_rewarded(Outcome o) { next_ = o; }
    void set_rewarded_ready(bool ready) { ready_ = ready; }
    bool banner_visible() const { return banner_; }
    bool medium_rectangle_visible() const { return rectangle_; }
    bool rewarded_pending() const { return static_cast<bool>(pending_); }

    void show_banner() override;
    void hide_banner() override;
    void show_medium_rectangle() override;
    void hide_medium_rectangle() override;
    void show_interstitial(std::string_view placement) override;
    void show_rewarded_video(std::string_view placement,
                             std::function<void()> on_completed) override;
    bool is_rewarded_ready() const override { return ready_ && !pending_; }
    void show_privacy_policy() override { log_->add("privacy policy"); }
    std::string more_games_address() const override { return more_games_; }
    void advance(double real_dt) override;

  private:
    CallLog* log_;
    std::string more_games_;
    Outcome next_ = Outcome::complete;
    bool ready_ = true;
    bool banner_ = false;
    bool rectangle_ = false;
    std::function<void()> pending_;  // the completion due at the next input step
};

class FakeVibration final : public Vibration {
  public:
    explicit FakeVibration(CallLog& log) : log_(&log) {}
    // A repeating pattern runs until cancelled.
    bool repeating() const { return repeating_; }

    void vibrate(int milliseconds) override;
    void vibrate_pattern(const std::vector<int>& pattern, int repeat) override;
    void cancel() override;

  private:
    CallLog* log_;
    bool repeating_ = false;
};

class FakeSharing final : public Sharing {
  public:
    explicit FakeSharing(CallLog& log) : log_(&log) {}
    // Whether captures report success (no file is written either way).
    void set_capture_succeeds(bool ok) { capture_ok_ = ok; }

    void capture_screenshot(std::string path, CaptureDone done) override;
    void share(std::string_view text, std::string_view image_path) override;
    void advance(double real_dt) override;

  private:
    CallLog* log_;
    bool capture_ok_ = true;
    std::vector<std::pair<std::string, CaptureDone>> pending_;
};

class FakeDevice final : public Device {
  public:
    explicit FakeDevice(CallLog& log) : log_(&log) {}
    void set_network_reachable(bool on) { reachable_ = on; }

    void open_url(std::string_view address) override;
    bool network_reachable() const override { return reachable_; }
    void quit() override { log_->add("quit"); }
    void set_sleep_timeout(SleepTimeout t) override;
    void set_target_frame_rate(int frames_per_second) override;

  private:
    CallLog* log_;
    bool reachable_ = true;
};

// One set of fakes sharing a log.
struct FakeServices {
    explicit FakeServices(std::string more_games = {})
        : ads(log, std::move(more_games)), vibration(log), sharing(log), device(log) {}
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    CallLog log;
    FakeAdvertising ads;
    FakeVibration vibration;
    FakeSharing sharing;
    FakeDevice device;
};

}  // namespace engine
