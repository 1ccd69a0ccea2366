/*
 * Routes each service call to the implementation currently pointed at: a built-in no-op, the
 * fakes, the desktop set or one given by a test. Advert calls pass through rules_ first, which
 * wraps the same object as ads_. Once a frame, on_input lets the current implementations deliver
 * finished work.
 */
#include "engine/services/services.h"

#include "engine/core/log.h"
#include "engine/services/desktop_services.h"
#include "engine/services/fake_services.h"

namespace engine {

void UnconfiguredNotice::note(std::string_view call) {
    // The first call on a notice warns and later ones only trace, so a call made each frame does
    // not flood the log.
    if (!warned_) {
        warned_ = true;
        SNACK_WARN("no " << service_ << " service is installed: '" << call
                         << "' and later calls do nothing");
    } else {
        SNACK_TRACE("no " << service_ << " service: '" << call << "' ignored");
    }
}

Services::Services() {
    use_defaults();
}

// Defined here because the header only declares FakeServices and DesktopServices, and unique_ptr
// needs the full types to delete them.
Services::~Services() = default;

void Services::use_defaults() {
    ads_ = &null_ads_;
    // rules_ holds its own pointer, so each change of ads_ has to be passed on to it.
    rules_.set_inner(ads_);
    vibration_ = &null_vibration_;
    sharing_ = &null_sharing_;
    device_ = &null_device_;
}

Services& Services::get() {
    return Engine::current().ensure_module<Services>();
}

Advertising& Services::ads() {
    return get().rules_;
}
AdRules& Services::ad_rules() {
    return get().rules_;
}

void Services::set_settings(Settings s) {
    settings_ = std::move(s);
    const char* key = "banner_and_interstitial_adverts";
    // Testing has first leaves adverts on for a missing key without the warning that get would
    // log.
    rules_.set_banners_and_interstitials(!settings_.has(key) ||
                                         setting_switch(settings_.get(key), true));
}
Vibration& Services::vibration() {
    return *get().vibration_;
}
Sharing& Services::sharing() {
    return *get().sharing_;
}
Device& Services::device() {
    return *get().device_;
}
const Settings& Services::settings() {
    return get().settings_;
}

FakeServices& Services::install_fakes(Settings settings) {
    Services& s = get();
    // Installing destroys the earlier set, so references to it end here and the pointers below
    // must all be replaced before a service is used.
    s.desktop_.reset();
    std::string more_games = settings.has("more_games") ? settings.more_games() : std::string();
    s.fakes_ = std::make_unique<FakeServices>(std::move(more_games));
    s.ads_ = &s.fakes_->ads;
    s.rules_.set_inner(s.ads_);
    s.set_settings(std::move(settings));
    s.vibration_ = &s.fakes_->vibration;
    s.sharing_ = &s.fakes_->sharing;
    s.device_ = &s.fakes_->device;
    return *s.fakes_;
}

DesktopServices& Services::install_desktop(Settings settings) {
    Services& s = get();
    s.fakes_.reset();
    // Built from the settings before they are moved into the registry below.
    s.desktop_ = std::make_unique<DesktopServices>(settings);
    s.ads_ = &s.desktop_->ads;
    s.rules_.set_inner(s.ads_);
    s.set_settings(std::move(settings));
    s.vibration_ = &s.desktop_->vibration;
    s.sharing_ = &s.desktop_->sharing;
    s.device_ = &s.desktop_->device;
    return *s.desktop_;
}

void Services::on_input(const Time& t) {
    // A frame has been drawn since the last input step.
    rules_.release_frame();
    ads_->advance(t.unscaled_delta_time);
    sharing_->advance(t.unscaled_delta_time);
    vibration_->advance(t.unscaled_delta_time);
}

}  // namespace engine
