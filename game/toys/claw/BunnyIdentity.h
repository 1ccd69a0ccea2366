#pragma once
// Which of its machine's ten gifts a gift is (1 .. 10): the prize it becomes on the shelf.

#include "engine/core/engine.h"

namespace game {

class BunnyIdentity : public engine::Component {
    SNACK_CLASS(BunnyIdentity)
  public:
    int Index = 0;
    // Let go by the claw: only such a gift is won in the chute.
    bool released = false;

    static void describe(engine::ClassBuilder<BunnyIdentity>& b) {
        b.field("Index", &BunnyIdentity::Index).field("released", &BunnyIdentity::released);
    }
};

}  // namespace game
