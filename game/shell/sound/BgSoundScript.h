#pragma once
// Keeps its object (the music that plays on) across scene changes.

#include "engine/core/engine.h"

namespace game {

class BgSoundScript : public engine::Component {
    SNACK_CLASS(BgSoundScript)
  public:
    void start() override { engine::runtime().dont_destroy_on_load(game_object()); }
};

}  // namespace game
