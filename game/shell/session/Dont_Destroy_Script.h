#pragma once
// Keeps its object across scene changes.

#include "engine/core/engine.h"

namespace game {

class Dont_Destroy_Script : public engine::Component {
    SNACK_CLASS(Dont_Destroy_Script)
  public:
    void start() override { engine::runtime().dont_destroy_on_load(game_object()); }
};

}  // namespace game
