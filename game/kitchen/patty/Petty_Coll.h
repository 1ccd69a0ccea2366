#pragma once
// A raw patty on the tray: carried into the oiled pan it lies there frying under smoke while
// the oil cooks away, until the spatula may turn it.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/fx/particle_system.h"

namespace game {

class Petty_Coll : public engine::Component {
    SNACK_CLASS(Petty_Coll)
  public:
    std::string _Game_Object;                                  // the patty's name
    std::string _Col_Game_Object;                              // the pan zone's name
    engine::Ref<engine::GameObject> Active_Meat_Simple_Petty;  // it in the pan (box off at first)
    engine::Ref<engine::GameObject> Current_Indi;
    engine::Ref<engine::ParticleSystem> Smoke_P;
    engine::Ref<engine::GameObject> Loading_Panel, Loading_Bar_front;
    engine::Ref<engine::GameObject> Oil_Layer;
    engine::Ref<engine::GameObject> Spoon_Indi, Spoon_Drag;
    engine::Ref<engine::GameObject> Stove_Coll;
    engine::Ref<engine::AudioSource> Drag_s, Fry_s;
    int gameobj_order = 10;  // sorting order when not held

    void on_mouse_down() override;
    void on_mouse_up() override;
    void on_trigger_enter_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Petty_Coll>& b) {
        b.field("_Game_Object", &Petty_Coll::_Game_Object)
            .field("_Col_Game_Object", &Petty_Coll::_Col_Game_Object)
            .field("gameobj_order", &Petty_Coll::gameobj_order);
    }

  private:
    void set_order(int order);
    engine::Routine fry(bool in_pan);
};

}  // namespace game
