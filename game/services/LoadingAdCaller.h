#pragma once
// Dims the screen before a loading interstitial: the black panel fades in, the advert shows
// a moment later, and the panel goes away after it. Bound to buttons in the scenes.

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace game {

class LoadingAdCaller : public engine::Component {
    SNACK_CLASS(LoadingAdCaller)
  public:
    static constexpr float kDim = 0.8f;       // alpha the black panel fades to
    static constexpr float kFadeTime = 0.5f;  // seconds of the fade
    static constexpr double kBeforeAd = 1.5;  // real seconds from the fade to the advert
    static constexpr double kAfterAd = 2;     // real seconds from the advert to the unfade

    static inline engine::Ref<LoadingAdCaller> instance;

    engine::Ref<engine::GameObject> loadingFaded;
    engine::Ref<engine::Image> blkImage;

    void awake() override { instance = this; }

    void LoadingAd();

    static void describe(engine::ClassBuilder<LoadingAdCaller>& b) {
        b.method("LoadingAd", &LoadingAdCaller::LoadingAd).static_value("instance", [] {
            return engine::Value{static_cast<bool>(instance)};
        });
    }

  private:
    engine::Routine advert();
};

}  // namespace game
