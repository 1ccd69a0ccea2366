#pragma once
// The topping table's Next: in an order run the burger is held against the customer's order
// (a tick or a cross for each ingredient, 2 marks a match) and, once the child has seen the
// marks, the packing scene follows; in a numbered level the level-complete pop-up opens with
// a copy of the burger and the next level is unlocked. It also carries the pop-up's next,
// level-map and home buttons.

#include <array>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "game/kitchen/levels/level_rules.h"

namespace game {

class Next_Btn_Topping_Scene : public engine::Component {
    SNACK_CLASS(Next_Btn_Topping_Scene)
  public:
    static constexpr double kCheckShown = 2.0;  // seconds the marks stay before packing
    static constexpr int kLevels = 20;          // levels of the first map, indices 0..19

    engine::Ref<engine::GameObject> Loading_Panel;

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

    static void describe(engine::ClassBuilder<Next_Btn_Topping_Scene>& b);

  private:
    // One comparison: a tick and 2 marks on a match, else a cross (when `crosses`).
    void compare(int slot, bool crosses, bool show_marks);
    void show_level_complete();
    engine::Routine check_then_pack();
    // Both kept objects of a run go when the player leaves the kitchen for a map or the hub.
    static void drop_kept_run();

    engine::Ref<engine::GameObject> Burger_Inst;
    std::vector<engine::Ref<engine::SpriteRenderer>> Burger_Item_Layer;
    std::array<bool, 5> matched_{};  // bun, then match1..match4
    bool pressed_ = false;
    bool raised_ = false;
};

}  // namespace game
