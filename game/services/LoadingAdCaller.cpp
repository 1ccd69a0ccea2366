/*
 * One call raises the black panel and starts a routine that times the interstitial and then hides
 * the panel again.
 */
#include "game/services/LoadingAdCaller.h"

#include "engine/core/log.h"
#include "engine/services/services.h"
#include "engine/tween/ui_tweens.h"
#include "game/services/ad_placements.h"
#include "game/shell/session/show.h"

namespace game {

void LoadingAdCaller::LoadingAd() {
    SNACK_TRACE("loading advert: fading out");
    show(loadingFaded, true);
    if (blkImage) {
        // Each call starts from opaque black, so the fade runs from alpha 1 to 0.8 whatever an
        // earlier call left.
        blkImage->color = engine::Color{0, 0, 0, 1};
        engine::tween::fade(*blkImage, kDim, kFadeTime);
    }
    start_routine(advert());
}

engine::Routine LoadingAdCaller::advert() {
    // Real-time waits ignore the time scale, so the panel is still taken away while the game is
    // frozen.
    co_await engine::wait_realtime(kBeforeAd);
    SNACK_TRACE("loading advert: interstitial '" << placements::loadingw8 << "'");
    engine::Services::ads().show_interstitial(placements::loadingw8);
    co_await engine::wait_realtime(kAfterAd);
    show(loadingFaded, false);
    SNACK_TRACE("loading advert: fade panel hidden");
}

}  // namespace game
