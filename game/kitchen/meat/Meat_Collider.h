#pragma once
// A meat piece of the machine scene: dropped into the jug it vanishes from the finger and
// shows its copy inside; the third piece in opens the way to putting the lid back on.

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class Meat_Collider : public engine::Component {
    SNACK_CLASS(Meat_Collider)
  public:
    // Pieces that reached the jug; each new piece starts the count again.
    static inline int meat_count = 0;

    engine::Ref<engine::GameObject> Active_Meat, Meat_Indi;
    engine::Ref<engine::AudioSource> Drag_s;

    void awake() override { meat_count = 0; }
    void on_trigger_enter_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Meat_Collider>& b) {
        b.static_field("meat_count", &meat_count);
    }

  private:
    engine::Routine into_jug(bool match);
};

}  // namespace game
