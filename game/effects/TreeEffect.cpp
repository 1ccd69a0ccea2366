/*
 * Two methods each show one picture, hide the other and schedule each other by name, a loop that
 * start sets off.
 */
#include "game/effects/TreeEffect.h"

#include "game/effects/see_through.h"

namespace game {

void TreeEffect::DoorOpenActive() {
    set_opaque(Go1.get(), true);
    set_opaque(Go2.get(), false);
    invoke("DoorLeftActive", 1.0);
}

void TreeEffect::DoorLeftActive() {
    set_opaque(Go1.get(), false);
    set_opaque(Go2.get(), true);
    invoke("DoorOpenActive", 1.0);
}

}  // namespace game
