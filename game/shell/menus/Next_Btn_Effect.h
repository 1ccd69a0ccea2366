#pragma once
// A next button that pulses to catch the eye.

#include "engine/core/engine.h"

namespace game {

class Next_Btn_Effect : public engine::Component {
    SNACK_CLASS(Next_Btn_Effect)
  public:
    void start() override;
};

}  // namespace game
