#pragma once
// The topping table's manager: the bun grid and the bun choice, the category and ingredient
// pop-ups, the choice of the topping the next taps drop, and the OK button that ends the
// building and brings the top bun down. The first one made is the scene's.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace game {

class Burger_Topping_Main : public engine::Component {
    SNACK_CLASS(Burger_Topping_Main)
  public:
    using Obj = engine::Ref<engine::GameObject>;
    using Objs = std::vector<Obj>;
    static inline engine::Ref<Burger_Topping_Main> _inst;

    Objs Burger_Bottom;
    Obj Next_Btn_1, Burger_Grid, Full_Topping_Grid, Without_Meat_Topping_Grid;
    Objs All_Pop_Ups, Change_Sprite;
    Objs Vegetable_Grid, Cheese_Grid, Capsicum_Grid, Ketchup_Grid;
    Obj Stamp_Object;
    int Topping_Count = 0;
    Objs Burger_Top;
    Obj Ok_Btn, Next_Btn, Del_Btn;
    engine::Ref<engine::AudioSource> Click_1, Click_2, Click_3;
    Obj Hand_Burger, Burger_Press_Indication;
    Objs Glow_Array, Scale_Effect;
    engine::Ref<engine::AudioSource> vo_Select_Burger, Vo_Click_On_The_Burger;
    Objs Btn_Parent, Btn_Glow;
    Obj Level_Complete_Pop_Up, All_Burger;
    engine::Ref<engine::Text> Level_No_Text, Sell_Price_Text, Panel_Next_Btn_Price_Text;

    void awake() override;
    void on_destroy() override;

    void Burger_Btn(int btn);
    void _Next_Btn_1();
    void Toping_Btn(int btn);
    void Half_Toping_Btn(int btn);
    void Vegetable_Grid_Btn();
    void Cheese_Grid_Btn();
    void Ketchup_Grid_Btn();
    void Capsicum_Grid_Btn();
    void Change_Sprite_Btn(int btn);
    void Ok_Btn_Topping();
    void All_Pop_DeActive();
    void All_Glow_Deactive();
    void Second_Topping_Grid_Scroll();
    void Burger_Grid_Scroll();
    // The bun grid slides in (order mode, and the levels that leave the bun to the player).
    void bring_bun_grid();

    static void describe(engine::ClassBuilder<Burger_Topping_Main>& b);

  private:
    engine::Routine Start_Action();
    void open_pop_up(int btn, bool praise);
    void open_grid(const Objs& grid, int kind, int clip);
    int count_Layer = 10;
};

// Stops a button's pulse and its hash-argument tweens.
void stop_pulse(engine::GameObject& o);

}  // namespace game
