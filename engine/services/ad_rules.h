#pragma once
// The rules a children's app keeps around its adverts, applied in front of whichever
// advertising service is installed, so the desktop placeholders, the test fakes and a phone's
// networks all obey them:
// - while the app is starting (held), no advert of any kind is shown;
// - interstitials wait one frame longer than banners, so none covers the first frame of the
//   screen that ends the start;
// - banners, medium rectangles and interstitials can be switched off as a whole (a setting and
//   a parent's choice); rewarded videos stay, since a child chooses them to earn.
// Hiding is always passed on: nothing may keep an advert on the screen.

#include <functional>
#include <string>
#include <string_view>

#include "engine/services/advertising.h"

namespace engine {

class AdRules final : public Advertising {
  public:
    explicit AdRules(Advertising* inner) : inner_(inner) {}
    void set_inner(Advertising* inner) { inner_ = inner; }

    // The app is starting: nothing may show, and what shows is taken down.
    void hold();
    // Banners and videos may show again at once, interstitials from the next release_frame().
    void release();
    // Called once a frame has been drawn after release(): interstitials may show again.
    void release_frame() { interstitials_held_ = held_; }
    bool held() const { return held_; }
    bool interstitials_held() const { return interstitials_held_; }

    // Off takes down a banner or rectangle showing now.
    void set_banners_and_interstitials(bool on);
    bool banners_and_interstitials() const { return display_on_; }

    void show_banner() override;
    void hide_banner() override { inner_->hide_banner(); }
    void show_medium_rectangle() override;
    void hide_medium_rectangle() override { inner_->hide_medium_rectangle(); }
    void show_interstitial(std::string_view placement) override;
    void show_rewarded_video(std::string_view placement,
                             std::function<void()> on_completed) override;
    bool is_rewarded_ready() const override { return !held_ && inner_->is_rewarded_ready(); }
    void show_privacy_policy() override { inner_->show_privacy_policy(); }
    std::string more_games_address() const override { return inner_->more_games_address(); }
    void advance(double real_dt) override { inner_->advance(real_dt); }

  private:
    Advertising* inner_;
    bool held_ = false;
    bool interstitials_held_ = false;
    bool display_on_ = true;
};

// "on", "yes", "true", "1" (any case) is on; "off", "no", "false", "0" off; anything else,
// or an empty text, gives `fallback`.
bool setting_switch(std::string_view text, bool fallback);

}  // namespace engine
