#pragma once
// A helper other scripts call to move an object to a point with a delay and an ease, and to
// call an operation by name on another object when it arrives.

#include <string>

#include "engine/core/engine.h"

namespace game {

class MoveTo : public engine::Component {
    SNACK_CLASS(MoveTo)
  public:
    void Moveto(engine::GameObject* object, float X, float Y, float time, float delaytime,
                int easingEffect, const std::string& oncompltefunction, engine::GameObject* obj);
};

}  // namespace game
