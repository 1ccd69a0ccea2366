#pragma once
// Pieces with a home fixed when they are created: held, they draw in front (order 50) with
// their tweens paused and sit at z = -1; let go, they jump back to the local position and
// drawing order they had at creation.

#include "game/interaction/DragCore.h"

namespace game {

class HomeDrag : public DragCore {
  public:
    engine::Vec3 myPos{};
    int Sortorder = 0;

    void start() override;
    void on_mouse_down() override;
    void on_mouse_drag() override;
    void on_mouse_up() override;

  protected:
    // Whether this drag step moves the piece (asked before the move).
    virtual bool follows() const { return true; }

    template <class T>
    static void describe_home(engine::ClassBuilder<T>& b) {
        b.template field<int>("Sortorder", &T::Sortorder);
        describe_position(b);
    }

    static constexpr int kHeldOrder = 50;
    static constexpr float kHeldZ = -1;
};

}  // namespace game
