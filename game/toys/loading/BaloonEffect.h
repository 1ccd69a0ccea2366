#pragma once
// A plain balloon of the loading scene: it takes one of the balloon pictures, rises out of
// the sky and is gone; tapped, it pops with a puff of confetti from its first child.

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace game {

class BaloonEffect : public engine::Component {
    SNACK_CLASS(BaloonEffect)
  public:
    std::vector<std::string> _baloonSprt;

    static constexpr float kRise = 15;
    static constexpr float kFastest = 6, kSlowest = 9;  // seconds to rise

    void start() override;
    void OnClickBaloon();
    bool popped() const { return popped_; }

    static void describe(engine::ClassBuilder<BaloonEffect>& b) {
        b.method("OnClickBaloon", &BaloonEffect::OnClickBaloon)
            .property(
                "popped", [](const BaloonEffect& c) { return c.popped(); },
                [](BaloonEffect&, bool) {});
    }

  private:
    bool popped_ = false;
};

}  // namespace game
