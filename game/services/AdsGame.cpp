#include "game/services/AdsGame.h"

#include "engine/services/services.h"
#include "game/services/ad_placements.h"
#include "game/shell/session/show.h"

namespace game {

void AdsGame::on_enable() {
    engine::Services::ads().show_banner();
}

void AdsGame::start() {
    show(adPanel, false);
}

void AdsGame::update() {
    // The frozen game adds nothing, so the timer rests while the countdown runs; the flag
    // only guards against a scene that unfreezes the clock before the advert.
    if (countdown) return;
    adTimer += static_cast<float>(engine::time().delta_time);
    if (adTimer <= static_cast<float>(duration)) return;
    adTimer = 0;
    engine::runtime().set_time_scale(0);
    countdown = true;
    start_routine(count_down());
}

engine::Routine AdsGame::count_down() {
    show(adPanel, true);
    for (int n = kCountFrom; n > 0; --n) {
        if (adText) adText->text = kCaption + std::to_string(n);
        co_await engine::wait_realtime(1);
    }
    show(adPanel, false);
    engine::runtime().set_time_scale(1);
    countdown = false;
    engine::Services::ads().show_interstitial(placements::AdsGame);
}

}  // namespace game
