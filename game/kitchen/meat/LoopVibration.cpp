/*
 * Starts and cancels a repeating vibration through the engine's vibration service. The pattern
 * repeats with no end of its own, so whoever calls LoopVibration_F has to call StopVib later.
 */
#include "game/kitchen/meat/LoopVibration.h"

#include "engine/services/services.h"

namespace game {

void LoopVibration::describe(engine::ClassBuilder<LoopVibration>& b) {
    b.method("LoopVibration_F", &LoopVibration::start_by_name)
        .method("StopVib", &LoopVibration::stop_by_name);
}

const std::vector<int>& LoopVibration::pattern() {
    static const std::vector<int> p = {20, 20, 20, 20};
    return p;
}

void LoopVibration::LoopVibration_F() {
    engine::Services::vibration().vibrate_pattern(pattern(), kRepeatFrom);
}

void LoopVibration::StopVib() {
    engine::Services::vibration().cancel();
}

}  // namespace game
