#pragma once
// A shared-slot piece that twists one degree clockwise on every drag step, however far the
// finger moved; let go, it jumps back to where it was pressed and keeps the turn.

#include "game/interaction/SharedSlotDrag.h"

namespace game {

class Drag_Rotate : public SharedSlotDrag {
    SNACK_CLASS(Drag_Rotate)
  public:
    bool down = false;

    static void describe(engine::ClassBuilder<Drag_Rotate>& b) {
        b.field("down", &Drag_Rotate::down);
        describe_slot(b);
        b.property(
            "angle", [](const Drag_Rotate& d) { return d.transform().local_euler_angles().z; },
            [](Drag_Rotate& d, float a) {
                d.transform().set_local_euler_angles({0, 0, a});
            });
    }

  protected:
    void pressed() override { down = true; }
    void moved() override { transform().rotate({0, 0, -1}); }
    void released() override { down = false; }
};

}  // namespace game
