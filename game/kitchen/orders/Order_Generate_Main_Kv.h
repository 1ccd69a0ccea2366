#pragma once
// The order scene: the ringing telephone takes the customer's order, the hidden button enters
// order mode without the call, and the level button starts a numbered level instead.

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class Order_Generate_Main_Kv : public engine::Component {
    SNACK_CLASS(Order_Generate_Main_Kv)
  public:
    engine::Ref<engine::GameObject> Donut_Controller;
    engine::Ref<engine::GameObject> Pop_All_Item,
        Pop_All_Item_R;                            // the order boards (tappable once taken)
    engine::Ref<engine::GameObject> Telephone;     // ringing animator + toolkit button
    engine::Ref<engine::AudioSource> Telephone_s;  // the ring
    engine::Ref<engine::GameObject> orderPage;     // comes up by its animator
    engine::Ref<engine::GameObject> Sound_Layer, LeveL_Mbl;
    engine::Ref<engine::GameObject> Loading_Panel;  // carries the loading panel script
    engine::Ref<engine::GameObject> indicater;      // the hint pointing at the telephone

    void awake() override;
    void Telephone_func();
    void Hidden_Btn_F();
    void Play_scene();
    void InVokeLoadingBar();

    static void describe(engine::ClassBuilder<Order_Generate_Main_Kv>& b) {
        b.method("Telephone_func", &Order_Generate_Main_Kv::Telephone_func)
            .method("Hidden_Btn_F", &Order_Generate_Main_Kv::Hidden_Btn_F)
            .method("Play_scene", &Order_Generate_Main_Kv::Play_scene)
            .method("InVokeLoadingBar", &Order_Generate_Main_Kv::InVokeLoadingBar);
    }

  private:
    engine::Routine answer();
    void set_board_colliders(bool on);
    void keep_order();
    // Shows the loading panel headed for `scene`; enabling its script starts it.
    void load_through_panel(const std::string& scene);
};

}  // namespace game
