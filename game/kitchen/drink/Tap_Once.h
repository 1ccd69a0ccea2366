#pragma once
// A world button that answers only its first tap: once let go, its box is switched off, so a
// child's quick second tap cannot finish the dish twice. Put it after the button's own
// toolkit button on the same object, so the button has had its say first.

#include "engine/core/engine.h"

namespace game {

class Tap_Once : public engine::Component {
    SNACK_CLASS(Tap_Once)
  public:
    bool tapped = false;

    void on_mouse_up() override;

    static void describe(engine::ClassBuilder<Tap_Once>& b) {
        b.field("tapped", &Tap_Once::tapped);
    }
};

}  // namespace game
