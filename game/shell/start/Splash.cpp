/*
 * Holds adverts and settles the sound switches in awake, then runs the hub's load timer and the
 * bar side by side. The two are not linked: the bar never triggers the load.
 */
#include "game/shell/start/Splash.h"

#include "engine/services/services.h"
#include "game/services/advert_choice.h"
#include "game/shell/sound/sound_switches.h"
#include "game/shell/start/scene_flow.h"

namespace game {

void Splash::awake() {
    engine::Services::ad_rules().hold();
    adverts::apply();
    sound::settle_switches();
}

void Splash::start() {
    engine::Services::device().set_sleep_timeout(engine::SleepTimeout::never);
    start_routine(load_scene_after(kWait, "0_0_Main_Scene"));
}

void Splash::update() {
    // At 0.35 per second the bar fills in about 2.86 s, just inside the 3 s wait.
    if (fill && fill->fill_amount() < 1)
        fill->set_fill_amount(fill->fill_amount() +
                              kFillPerSecond * static_cast<float>(engine::time().delta_time));
}

}  // namespace game
