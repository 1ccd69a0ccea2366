/*
 * Ends the grinding feedback: sound and vibration are stopped here for machine 1 only, while the
 * closing cheers run for either machine.
 */
#include "game/kitchen/meat/Machine_meat_Complete_Anim.h"

#include "game/kitchen/meat/LoopVibration.h"
#include "game/kitchen/station_steps.h"
#include "game/shell/session/GameManager1.h"

namespace game {

void Machine_meat_Complete_Anim::Stop_Sound() {
    if (GameManager1::Instance()._G_Machine == 1) {
        station::show(Grinding_Sound.get(), false);
        LoopVibration::StopVib();
    }
    station::cheer("Task_Cmp_S");
    station::cheer("P_Complete");
}

}  // namespace game
