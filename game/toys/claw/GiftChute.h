#pragma once
// The chute under the drop area: a gift that falls in is won. It goes onto the prize shelf
// as its own prize number, with a cheer (a bigger one for the gift on the target board).

#include "engine/core/engine.h"

namespace engine {
class Collider2D;
}

namespace game {

class GiftChute : public engine::Component {
    SNACK_CLASS(GiftChute)
  public:
    int won = 0;                             // gifts won this visit
    engine::Ref<engine::GameObject> praise;  // shown for a moment on each win
    engine::Vec3 return_at{3, 3.5f, 0};      // where a gift that was not carried goes back

    void on_trigger_enter_2d(engine::Collider2D& other) override;
    void HidePraise();

    static void describe(engine::ClassBuilder<GiftChute>& b) {
        b.method("HidePraise", &GiftChute::HidePraise).field("won", &GiftChute::won);
    }
};

}  // namespace game
