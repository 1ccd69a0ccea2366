#pragma once
// Placed on the machine's handle in the scenes; the handle's turning lives with its station,
// so this script has no behaviour of its own.

#include "engine/core/engine.h"

namespace game {

class Machine_Handle_Rotate : public engine::Component {
    SNACK_CLASS(Machine_Handle_Rotate)
};

}  // namespace game
