/*
 * Keeps at most one full-screen placeholder open, an interstitial or a rewarded countdown; a show
 * call made meanwhile changes nothing. A countdown that ends through advance or watch_through goes
 * to finish_rewarded, which runs the reward, while close drops the callback unrun.
 */
#include "engine/services/desktop_advertising.h"

#include "engine/core/log.h"

namespace engine {

void DesktopAdvertising::show_interstitial(std::string_view placement) {
    if (open_ != Open::none) {
        SNACK_TRACE("advert: interstitial '" << placement << "' not shown, one is open");
        return;
    }
    open_ = Open::interstitial;
    placement_ = std::string(placement);
    SNACK_TRACE("advert: interstitial '" << placement << "' open until closed");
}

void DesktopAdvertising::show_rewarded_video(std::string_view placement,
                                             std::function<void()> on_completed) {
    if (open_ != Open::none) {
        SNACK_WARN("advert: rewarded video '" << placement
                                              << "' not shown, another advert is open");
        return;
    }
    open_ = Open::rewarded;
    placement_ = std::string(placement);
    // A zero, negative or NaN length becomes 0, so the reward falls due at the next advance.
    remaining_ = config_.rewarded_seconds > 0 ? config_.rewarded_seconds : 0;
    on_completed_ = std::move(on_completed);
    SNACK_TRACE("advert: rewarded video '" << placement << "' counting " << remaining_ << " s");
}

void DesktopAdvertising::close() {
    if (open_ == Open::rewarded) SNACK_TRACE("advert: rewarded video skipped, no reward");
    reset();
}

void DesktopAdvertising::reset() {
    open_ = Open::none;
    placement_.clear();
    remaining_ = 0;
    on_completed_ = nullptr;
}

void DesktopAdvertising::finish_rewarded() {
    // The callback is moved out and the state reset before it runs, so a reward that opens another
    // advert finds the slot free and its new state is not wiped afterwards.
    auto reward = std::move(on_completed_);
    reset();
    if (reward) reward();
}

void DesktopAdvertising::watch_through() {
    if (open_ == Open::rewarded) finish_rewarded();
}

void DesktopAdvertising::advance(double real_dt) {
    if (open_ != Open::rewarded) return;
    remaining_ -= real_dt;
    // The small tolerance absorbs rounding left by subtracting many frame times.
    if (remaining_ <= 1e-9) finish_rewarded();
}

void DesktopAdvertising::show_privacy_policy() {
    if (config_.privacy_policy.empty()) {
        SNACK_WARN("advert: no privacy-policy address is configured");
        return;
    }
    if (config_.open_url) config_.open_url(config_.privacy_policy);
}

}  // namespace engine
