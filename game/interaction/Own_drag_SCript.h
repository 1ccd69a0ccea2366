#pragma once
// Placed on some pieces in the scenes; it has no behaviour of its own.

#include "engine/core/engine.h"

namespace game {

class Own_drag_SCript : public engine::Component {
    SNACK_CLASS(Own_drag_SCript)
};

}  // namespace game
