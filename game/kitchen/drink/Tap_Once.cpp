/*
 * Notes the release and switches off its own object's box.
 */
#include "game/kitchen/drink/Tap_Once.h"

#include "game/kitchen/station_steps.h"

namespace game {

void Tap_Once::on_mouse_up() {
    tapped = true;
    station::set_box(&game_object(), false);
}

}  // namespace game
