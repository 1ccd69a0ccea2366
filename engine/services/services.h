#pragma once
// The one place scripts reach the device services: Services::ads().show_banner(),
// Services::vibration().cancel(), Services::settings().store_page(). The front end installs
// a set (the desktop set for the window, the fakes for tests and headless runs); until then
// every call is a no-op with a warning line. Each engine has its own registry.

#include <memory>

#include "engine/core/engine.h"
#include "engine/services/ad_rules.h"
#include "engine/services/advertising.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/services/sharing.h"
#include "engine/services/unconfigured_services.h"
#include "engine/services/vibration.h"

namespace engine {

struct FakeServices;
struct DesktopServices;

class Services : public Module {
  public:
    Services();
    ~Services() override;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The running engine's registry, installed on first use.
    static Services& get();

    // The installed advertising service behind the children's-app rules (ad_rules.h).
    static Advertising& ads();
    static AdRules& ad_rules();
    static Vibration& vibration();
    static Sharing& sharing();
    static Device& device();
    static const Settings& settings();

    // A fresh set of fakes (more-games address from the settings given), owned here.
    static FakeServices& install_fakes(Settings settings = {});
    static DesktopServices& install_desktop(Settings settings);
    // Single services, for a test that needs its own (the caller keeps them alive);
    // nullptr puts back the no-op.
    void set(Advertising* a) {
        ads_ = a ? a : &null_ads_;
        rules_.set_inner(ads_);
    }
    void set(Vibration* v) { vibration_ = v ? v : &null_vibration_; }
    void set(Sharing* s) { sharing_ = s ? s : &null_sharing_; }
    void set(Device* d) { device_ = d ? d : &null_device_; }
    // Also sets the advert switch from "banner_and_interstitial_adverts" (on when missing).
    void set_settings(Settings s);

    // Delivers what finished since the last frame (rewarded videos, screenshots).
    void on_input(const Time& t) override;

  private:
    void use_defaults();

    Settings settings_;
    UnconfiguredAdvertising null_ads_;
    UnconfiguredVibration null_vibration_;
    UnconfiguredSharing null_sharing_;
    UnconfiguredDevice null_device_;
    Advertising* ads_ = nullptr;
    AdRules rules_{&null_ads_};
    Vibration* vibration_ = nullptr;
    Sharing* sharing_ = nullptr;
    Device* device_ = nullptr;
    std::unique_ptr<FakeServices> fakes_;
    std::unique_ptr<DesktopServices> desktop_;
};

}  // namespace engine
