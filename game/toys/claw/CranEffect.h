#pragma once
// A gentle swing: from -3 degrees to 3 and back, a second each way, for ever.

#include "engine/core/engine.h"

namespace game {

class CranEffect : public engine::Component {
    SNACK_CLASS(CranEffect)
  public:
    void start() override;
    static void describe(engine::ClassBuilder<CranEffect>&) {}
};

}  // namespace game
