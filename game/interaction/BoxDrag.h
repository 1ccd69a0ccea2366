#pragma once
// Pieces kept inside a box (min_x..max_x, min_y..max_y) and left where they are let go.
// After every move and on release four tests run in turn, each on the position as it is
// then; a test that fires puts the piece on that edge with z = 0, so a piece pulled past two
// edges ends on the corner.

#include "game/interaction/DragCore.h"

namespace game {

class BoxDrag : public DragCore {
  public:
    float max_x = 0, min_x = 0, max_y = 0, min_y = 0;

    void on_mouse_down() override;
    void on_mouse_drag() override;
    void on_mouse_up() override;

  protected:
    virtual void pressed() {}
    virtual void moved() {}  // after the clamp
    virtual void released() {}
    void clamp_to_box();

    template <class T>
    static void describe_box(engine::ClassBuilder<T>& b) {
        b.template field<float>("max_x", &T::max_x)
            .template field<float>("min_x", &T::min_x)
            .template field<float>("max_y", &T::max_y)
            .template field<float>("min_y", &T::min_y);
        describe_position(b);
    }
};

}  // namespace game
