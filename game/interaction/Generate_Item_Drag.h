#pragma once
// A free piece: follows the finger and stays where it is let go. `Drag` tells whether it is
// held; the first one made is published in `_inst`.

#include "game/interaction/DragCore.h"

namespace game {

class Generate_Item_Drag : public DragCore {
    SNACK_CLASS(Generate_Item_Drag)
  public:
    bool Drag = false;
    static inline engine::Ref<Generate_Item_Drag> _inst;

    void awake() override;
    void on_mouse_down() override;
    void on_mouse_drag() override;
    void on_mouse_up() override;

    static void describe(engine::ClassBuilder<Generate_Item_Drag>& b) {
        b.field("Drag", &Generate_Item_Drag::Drag);
        b.static_value("_inst", [] { return engine::Value{static_cast<bool>(_inst)}; });
        describe_position(b);
    }
};

}  // namespace game
