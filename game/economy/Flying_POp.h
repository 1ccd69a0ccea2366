#pragma once
// A flying coin's flipbook: its frames one after another, 0.15 s each, round and round.

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace game {

class Flying_POp : public engine::Component {
    SNACK_CLASS(Flying_POp)
  public:
    engine::Ref<engine::GameObject> CoinFlying;  // a UI image
    std::vector<std::string> CoinSprite;

    static constexpr double kFrame = 0.15;

    void start() override;

    static void describe(engine::ClassBuilder<Flying_POp>&) {}

  private:
    engine::Routine flip();
};

}  // namespace game
