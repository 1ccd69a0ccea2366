/*
 * Registers the first spoon manager as _inst until it is destroyed, and turns multi-touch off.
 */
#include "game/kitchen/meat/Meat_Mixing_Spoon_Main.h"

#include "engine/input/input.h"

namespace game {

void Meat_Mixing_Spoon_Main::awake() {
    engine::Input::set_multi_touch_enabled(false);
    if (!_inst) _inst = this;
}

void Meat_Mixing_Spoon_Main::on_destroy() {
    if (_inst.get() == this) _inst.reset();
}

}  // namespace game
