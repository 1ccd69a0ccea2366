#pragma once
// Pieces whose home is where they were pressed, kept in the session's one shared slot
// (GameManager1::is_old_position): let go, they jump back there. The slot belongs to the
// piece pressed last, which is safe because one piece is held at a time.

#include "game/interaction/DragCore.h"

namespace game {

class SharedSlotDrag : public DragCore {
  public:
    void on_mouse_down() override;
    void on_mouse_drag() override;
    void on_mouse_up() override;

  protected:
    // Member extras, after the shared step of each event.
    virtual void pressed() {}
    virtual void moved() {}  // after the move, before the move callbacks
    virtual void released() {}

    template <class T>
    static void describe_slot(engine::ClassBuilder<T>& b) {
        describe_position(b);
    }
};

}  // namespace game
