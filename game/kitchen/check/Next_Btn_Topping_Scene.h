#pragma once
// The topping table's Next: in an order run the burger is held against the customer's order
// (a tick or a cross for each ingredient, 2 marks a match) and, once the child has seen the
// marks, the packing scene follows; in a numbered level the level-complete pop-up opens with
// a picture of the burger and the next level is unlocked. It also carries the pop-up's next,
// level-map and home buttons.

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "game/kitchen/levels/level_rules.h"

namespace game {

class Next_Btn_Topping_Scene : public engine::Component {
    SNACK_CLASS(Next_Btn_Topping_Scene)
  public:
    static constexpr double kCheckShown = 2.0;           // seconds the marks stay before packing
    static constexpr int kLevels = levels::kLevelCount;  // levels of the first map

    engine::Ref<engine::GameObject> Loading_Panel;
    // Said when Next is tapped without the coins the next level costs.
    engine::Ref<engine::AudioSource> Need_Coins_s;

    void awake() override;

    void Next_Btn_Pop_Up();
    void Compare_Function_Burger();
    void Compare_Function_Vegetable();
    void Compare_Function_Cheese();
    void Compare_Function_Capsicum();
    void Compare_Function_Sauce();
    void Compare_Function();
    void Set_level_values();
    void Next_Btn_();
    void Selection_Btn_();
    void Home_Btn();

    // The price of a level of the first map (0 beyond either end of the table).
    static int level_price(int index);
    // True when the last Set_level_values raised "level_Val".
    bool raised() const { return raised_; }
    // The price Next will take for the next level: 0 when it is paid for already or free.
    static int next_level_price();
    // The pop-up's picture of the burger, back to front.
    const std::vector<engine::Ref<engine::Image>>& picture() const { return Burger_Item_Layer; }

    static void describe(engine::ClassBuilder<Next_Btn_Topping_Scene>& b);

  private:
    // One comparison: a tick and 2 marks on a match, else a cross (when `crosses`).
    void compare(int slot, bool crosses, bool show_marks);
    void show_level_complete();
    engine::Routine check_then_pack();
    void not_enough_coins();

    engine::Ref<engine::GameObject> Burger_Inst;  // the pop-up's element holding the picture
    std::vector<engine::Ref<engine::Image>> Burger_Item_Layer;
    std::array<bool, 5> matched_{};  // bun, then match1..match4
    bool pressed_ = false;
    bool raised_ = false;
    bool leaving_ = false;  // the map or home is on its way: further taps change nothing
    int went_to_ = -1;      // the level Next has set off to
};

}  // namespace game
