#pragma once
// Holds layout settings for the scene author only; it does nothing while the game runs.

#include "engine/core/engine.h"

namespace game {

class GS2DRope : public engine::Component {
    SNACK_CLASS(GS2DRope)
};

}  // namespace game
