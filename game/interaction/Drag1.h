#pragma once
// A piece that returns to where it was pressed (kept in its own field). A squishy ball
// (tag "Squishyball") dropped inside its companion's box is taken by the roller instead: it
// snaps into place, stops being draggable and the choice scene carries it off.

#include "game/interaction/DragCore.h"

namespace game {

class Drag1 : public DragCore {
    SNACK_CLASS(Drag1)
  public:
    float gx = 0, lx = 0, gy = 0, ly = 0;
    engine::Vec3 pos{};
    engine::Vec3 is_old_position{};

    void on_mouse_down() override;
    void on_mouse_drag() override;
    void on_mouse_up() override;

    static void describe(engine::ClassBuilder<Drag1>& b) {
        b.field("gx", &Drag1::gx)
            .field("lx", &Drag1::lx)
            .field("gy", &Drag1::gy)
            .field("ly", &Drag1::ly);
        describe_position(b);
    }

  private:
    void copy_box();
    void squishy_drop_test();
};

}  // namespace game
