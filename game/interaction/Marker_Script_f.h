#pragma once
// A marker that the finger slides to the right, up to x = 2.22, where it stays and stops
// listening. The slide acts only on an object whose name matches the compared name (empty),
// and its sound is the audio source of the object found by that name. A collider touching
// the marker swaps its icon for the marker drawing.

#include <string>

#include "engine/core/engine.h"

namespace engine {
class AudioSource;
}

namespace game {

class Marker_Script_f : public engine::Component {
    SNACK_CLASS(Marker_Script_f)
  public:
    float distance = 10;
    bool enablescr = false;
    engine::Ref<engine::GameObject> Marker_icon;
    engine::Ref<engine::GameObject> Marker;
    engine::Ref<engine::GameObject> Current_Packet;
    engine::Ref<engine::GameObject> Next_Packet;

    static constexpr float kEndX = 2.22f;

    void on_enable() override;
    void on_mouse_drag() override;
    void on_mouse_up() override;
    void on_collision_enter_2d(const engine::Collision2D& contact) override;

    static void describe(engine::ClassBuilder<Marker_Script_f>& b) {
        b.field("distance", &Marker_Script_f::distance)
            .field("enablescr", &Marker_Script_f::enablescr);
    }

  private:
    bool armed() const;
    engine::AudioSource* sound() const;

    std::string compared_name_;  // the scenes leave it empty
};

}  // namespace game
