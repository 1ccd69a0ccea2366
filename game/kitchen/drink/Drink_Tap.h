#pragma once
// The soda fountain's push button. Held down it pours: the stream shows and the drink rises in
// the cup; let go, the pouring stops and the drink stays where it got to. At the line the drink
// simply stops, however long the button is held, and the station is told the cup is full.
// Until the station arms it (a cup under the nozzle) a press only makes the button wobble.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class Drink_Tap : public engine::Component {
    SNACK_CLASS(Drink_Tap)
  public:
    engine::Ref<engine::GameObject> Drink_Level;  // its height (local y scale) is the level
    engine::Ref<engine::GameObject> Stream;       // shown while pouring
    engine::Ref<engine::AudioSource> Pour_s;      // loops while pouring
    engine::Ref<engine::GameObject> Target;       // told when the cup is full
    std::string On_Full;                          // the operation called on Target
    float Fill_Time = 2.4f;                       // seconds of holding from empty to the line
    bool Armed = false;
    float level = 0;  // 0 empty .. 1 at the line

    void Arm() { Armed = level < 1; }
    bool pouring() const { return pouring_; }

    void start() override { rest_scale_ = transform().local_scale(); }
    void on_mouse_down() override;
    void on_mouse_up() override;
    void update() override;
    void on_disable() override { stop_pouring(); }

    static void describe(engine::ClassBuilder<Drink_Tap>& b) {
        b.field("Fill_Time", &Drink_Tap::Fill_Time)
            .field("Armed", &Drink_Tap::Armed)
            .field("level", &Drink_Tap::level)
            .field("On_Full", &Drink_Tap::On_Full)
            .property(
                "pouring", [](const Drink_Tap& t) { return t.pouring_; }, [](Drink_Tap&, bool) {})
            .method("Arm", &Drink_Tap::Arm);
    }

  private:
    void stop_pouring();
    void show_level();

    bool pouring_ = false;
    engine::Vec3 rest_scale_{1, 1, 1};
};

}  // namespace game
