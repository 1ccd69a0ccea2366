#pragma once
// Adverts on the desktop are honest placeholders: this is their state, which the window
// front end draws (a banner strip, a medium rectangle, a full-screen interstitial with a
// close button, a rewarded "video" counting down in real time with a skip button) and which
// it changes when the player clicks close or skip. Nothing here draws.

#include <functional>
#include <string>

#include "engine/services/advertising.h"

namespace engine {

class DesktopAdvertising final : public Advertising {
  public:
    enum class Open { none, interstitial, rewarded };

    struct Config {
        double rewarded_seconds = 5;  // length of the countdown
        std::string privacy_policy;   // address opened by show_privacy_policy
        std::string more_games;
        std::function<void(std::string_view)> open_url;
    };
    explicit DesktopAdvertising(Config config) : config_(std::move(config)) {}

    // --- for the front end ---
    bool banner_visible() const { return banner_; }
    bool medium_rectangle_visible() const { return rectangle_; }
    Open open() const { return open_; }
    const std::string& open_placement() const { return placement_; }
    double rewarded_remaining() const { return remaining_; }
    // Children's-app rules want the way out of a full-screen advert in sight within this
    // long; ours shows its close (an interstitial's X, a video's skip) from the first frame.
    static constexpr double kCloseShownWithin = 5;
    bool close_shown() const { return open_ != Open::none; }
    // The player closes the open placeholder; a rewarded video closed early earns nothing.
    void close();
    void skip() { close(); }
    // Runs the countdown to its end at once (the reward is granted).
    void watch_through();

    // --- the service ---
    void show_banner() override { banner_ = true; }
    void hide_banner() override { banner_ = false; }
    void show_medium_rectangle() override { rectangle_ = true; }
    void hide_medium_rectangle() override { rectangle_ = false; }
    void show_interstitial(std::string_view placement) override;
    void show_rewarded_video(std::string_view placement,
                             std::function<void()> on_completed) override;
    bool is_rewarded_ready() const override { return open_ == Open::none; }
    void show_privacy_policy() override;
    std::string more_games_address() const override { return config_.more_games; }
    void advance(double real_dt) override;

  private:
    void finish_rewarded();
    void reset();

    Config config_;
    bool banner_ = false;
    bool rectangle_ = false;
    Open open_ = Open::none;
    std::string placement_;
    double remaining_ = 0;
    std::function<void()> on_completed_;
};

}  // namespace engine
