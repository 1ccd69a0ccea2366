#pragma once
// The rate-us prompt: shown at the third start of a scene that carries it in a run, then at
// every second start, until the player has gone to the store ("RateUs" 1).

#include "engine/core/engine.h"

namespace game {

class RateUs : public engine::Component {
    SNACK_CLASS(RateUs)
  public:
    static inline int counter = 1;        // lives for the run of the app
    engine::Ref<engine::GameObject> oth;  // the prompt

    void start() override;
    void HideAllPanel();
    void GoingToStore();

    static void describe(engine::ClassBuilder<RateUs>& b) {
        b.static_field("counter", &counter)
            .method("HideAllPanel", &RateUs::HideAllPanel)
            .method("GoingToStore", &RateUs::GoingToStore);
    }
};

}  // namespace game
