#pragma once
// The other name scenes use for the keeper script; it behaves the same.

#include "game/shell/session/Dont_Destroy_Script.h"

namespace game {

class Dont_destroy : public Dont_Destroy_Script {
    SNACK_CLASS(Dont_destroy)
};

}  // namespace game
