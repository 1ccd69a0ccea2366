#pragma once
// A tap on the ribbon tied round the box moves the packing on at once, without waiting.

#include "engine/core/engine.h"

namespace game {

class riban_click : public engine::Component {
    SNACK_CLASS(riban_click)
  public:
    void on_mouse_down() override;
};

}  // namespace game
