/*
 * Implements the advertising, vibration, sharing and device interfaces with classes that pass a
 * short description of the call to an UnconfiguredNotice member and do nothing more with it.
 * Queries return fixed answers, and the two boolean ones skip the notice. Each object owns its
 * notice, so one service's warning does not silence another's.
 */
#pragma once
// What the registry hands out before any service set is installed: every call does nothing
// and the first call to each service writes a warning line, so a missing set-up is noticed
// without stopping the game. Rewarded videos never complete here.

#include <string>

#include "engine/services/advertising.h"
#include "engine/services/device.h"
#include "engine/services/sharing.h"
#include "engine/services/vibration.h"

namespace engine {

class UnconfiguredNotice {
  public:
    // Keeps the pointer and not a copy of the text, so the name must outlive the notice; the
    // string literals passed below do.
    explicit UnconfiguredNotice(const char* service) : service_(service) {}
    void note(std::string_view call);

  private:
    const char* service_;
    bool warned_ = false;
};

class UnconfiguredAdvertising final : public Advertising {
  public:
    void show_banner() override { n_.note("show banner"); }
    void hide_banner() override { n_.note("hide banner"); }
    void show_medium_rectangle() override { n_.note("show medium rectangle"); }
    void hide_medium_rectangle() override { n_.note("hide medium rectangle"); }
    void show_interstitial(std::string_view p) override {
        n_.note("interstitial " + std::string(p));
    }
    void show_rewarded_video(std::string_view p, std::function<void()>) override {
        n_.note("rewarded video " + std::string(p));
    }
    // Answered without a notice, so checking for a video does not use up the service's one
    // warning.
    bool is_rewarded_ready() const override { return false; }
    void show_privacy_policy() override { n_.note("privacy policy"); }
    std::string more_games_address() const override {
        n_.note("more-games address");
        return {};
    }

  private:
    // Mutable because more_games_address() is const but still has to record its call through the
    // non-const note().
    mutable UnconfiguredNotice n_{"advertising"};
};

class UnconfiguredVibration final : public Vibration {
  public:
    void vibrate(int) override { n_.note("vibrate"); }
    void vibrate_pattern(const std::vector<int>&, int) override { n_.note("vibrate pattern"); }
    void cancel() override { n_.note("cancel"); }

  private:
    UnconfiguredNotice n_{"vibration"};
};

class UnconfiguredSharing final : public Sharing {
  public:
    void capture_screenshot(std::string, CaptureDone) override { n_.note("screenshot"); }
    void share(std::string_view, std::string_view) override { n_.note("share"); }

  private:
    UnconfiguredNotice n_{"sharing"};
};

class UnconfiguredDevice final : public Device {
  public:
    void open_url(std::string_view a) override { n_.note("open_url " + std::string(a)); }
    // Claims a connection, so code that tests the network first still goes on to calls such as
    // open_url(), which do give notice.
    bool network_reachable() const override { return true; }
    void quit() override { n_.note("quit"); }
    void set_sleep_timeout(SleepTimeout) override { n_.note("sleep timeout"); }
    void set_target_frame_rate(int) override { n_.note("target frame rate"); }

  private:
    UnconfiguredNotice n_{"device"};
};

}  // namespace engine
