/*
 * Puts show requests through the hold and display flags before passing them to the inner service;
 * a refused request is traced and dropped, not queued, so callers must ask again later. Start-up
 * runs hold(), release(), then release_frame(), which copies held_ into interstitials_held_ and so
 * lifts nothing while the hold lasts. A separate helper reads on/off words from settings.
 */
#include "engine/services/ad_rules.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace engine {

void AdRules::hold() {
    held_ = true;
    interstitials_held_ = true;
    inner_->hide_banner();
    inner_->hide_medium_rectangle();
}

// Leaves interstitials_held_ set; release_frame() clears it.
void AdRules::release() {
    held_ = false;
}

void AdRules::set_banners_and_interstitials(bool on) {
    display_on_ = on;
    // Switching on shows nothing by itself; a banner taken down needs a new show_banner().
    if (on) return;
    inner_->hide_banner();
    inner_->hide_medium_rectangle();
}

void AdRules::show_banner() {
    if (held_ || !display_on_) {
        SNACK_TRACE("advert: banner not shown (" << (held_ ? "starting up" : "switched off")
                                                 << ")");
        return;
    }
    inner_->show_banner();
}

void AdRules::show_medium_rectangle() {
    if (held_ || !display_on_) {
        SNACK_TRACE("advert: rectangle not shown (" << (held_ ? "starting up" : "switched off")
                                                    << ")");
        return;
    }
    inner_->show_medium_rectangle();
}

void AdRules::show_interstitial(std::string_view placement) {
    if (held_ || interstitials_held_ || !display_on_) {
        SNACK_TRACE("advert: interstitial '"
                    << placement << "' not shown ("
                    << (held_ || interstitials_held_ ? "starting up" : "switched off") << ")");
        return;
    }
    inner_->show_interstitial(placement);
}

void AdRules::show_rewarded_video(std::string_view placement, std::function<void()> on_completed) {
    // The display switch isn't consulted here. While held, on_completed is discarded without being
    // called.
    if (held_) {
        SNACK_TRACE("advert: rewarded video '" << placement << "' not shown (starting up)");
        return;
    }
    inner_->show_rewarded_video(placement, std::move(on_completed));
}

bool setting_switch(std::string_view text, bool fallback) {
    std::string t(text);
    // tolower() is undefined for negative values other than EOF, so each byte goes in as unsigned
    // char.
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "on" || t == "yes" || t == "true" || t == "1") return true;
    if (t == "off" || t == "no" || t == "false" || t == "0") return false;
    // An empty text takes the fallback without a warning.
    if (!t.empty()) SNACK_WARN("settings: '" << text << "' is neither on nor off");
    return fallback;
}

}  // namespace engine
