#pragma once
// The meat machine scene's manager: shows the chosen machine, runs the push-button machine
// (the bar fills while the button is held and keeps its fill when let go) and holds the
// objects the lid and meat scripts switch on in turn.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace game {

class Meat_Mixing_Burger_Main : public engine::Component {
    SNACK_CLASS(Meat_Mixing_Burger_Main)
  public:
    static inline engine::Ref<Meat_Mixing_Burger_Main> _inst;

    using Obj = engine::Ref<engine::GameObject>;
    Obj Machine_Btn, Machine_Handle;
    std::vector<Obj> Trey_Meat;
    Obj Cap_Open, Btn_Machine_Cap_Open, cap_open_indi;
    Obj Loading_Bar_All_Item, Handle_Rotate, Rotate_indication;
    Obj Loading_Bar_for_Btn_Machine;
    engine::Ref<engine::Image> LoadingBar;
    float LoadingTime = 0.25f;
    std::vector<Obj> Active_Meat;
    Obj Meat_Anim, Machine_Btn_Red, Machine_Btn_Indication, Next_Btn, Grinding_Sound;
    engine::Ref<engine::AudioSource> Vo_Add_meat, Vo_Put_on_cap, Vo_press_machine_btn,
        Vo_rotate_the_handle;

    void awake() override;
    void on_destroy() override;
    void update() override;

    void Btn_Machine_Down();
    void Btn_Machine_Up();

    bool red_button_held() const { return Red_Btn; }
    bool completed() const { return completed_; }

    static void describe(engine::ClassBuilder<Meat_Mixing_Burger_Main>& b);

  private:
    engine::Routine press();
    engine::Routine release();
    void complete();

    bool Red_Btn = false;
    bool completed_ = false;
};

}  // namespace game
