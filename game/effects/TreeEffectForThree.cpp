/*
 * Three methods form a ring, each showing one picture and scheduling the next by name, three
 * seconds a round.
 */
#include "game/effects/TreeEffectForThree.h"

#include "game/effects/see_through.h"

namespace game {

// Sets all three pictures, so the result does not depend on which one was showing.
void TreeEffectForThree::show_only(int picture) {
    set_opaque(Go1.get(), picture == 1);
    set_opaque(Go2.get(), picture == 2);
    set_opaque(Go3.get(), picture == 3);
}

void TreeEffectForThree::DoorOpenActive() {
    show_only(1);
    // Undoes the third step's switch-on, and also hides Go4 at the very start.
    if (auto* o = Go4.get()) o->set_active(false);
    invoke("DoorLeftActive", 1.0);
}

void TreeEffectForThree::DoorLeftActive() {
    show_only(2);
    invoke("DoorLeftActive2", 1.0);
}

void TreeEffectForThree::DoorLeftActive2() {
    show_only(3);
    if (auto* o = Go4.get()) o->set_active(true);
    invoke("DoorOpenActive", 1.0);
}

}  // namespace game
