#pragma once
// Sets the topping table up for a numbered level: the bun already in place and the category
// grid of the level, or the bun grid sliding in for the levels that let the player choose.
// Also: the burger's tap-zone singleton, and the selection screen's way into the table.

#include "engine/core/engine.h"

namespace game {

class Burger_On_Level_Vise : public engine::Component {
    SNACK_CLASS(Burger_On_Level_Vise)
  public:
    void start() override;
    static void describe(engine::ClassBuilder<Burger_On_Level_Vise>&) {}
};

// One burger collider per scene: a second removes itself when made.
class Topping_Collider_Burger : public engine::Component {
    SNACK_CLASS(Topping_Collider_Burger)
  public:
    static inline engine::Ref<Topping_Collider_Burger> _inst;
    void awake() override;
    void on_destroy() override;
    static void describe(engine::ClassBuilder<Topping_Collider_Burger>&) {}
};

class Selection_Scene : public engine::Component {
    SNACK_CLASS(Selection_Scene)
  public:
    // Straight to the topping table as a numbered level.
    void Next_Btn_Selction();
    static void describe(engine::ClassBuilder<Selection_Scene>& b) {
        b.method("Next_Btn_Selction", &Selection_Scene::Next_Btn_Selction);
    }
};

}  // namespace game
