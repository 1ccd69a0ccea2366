#pragma once
// The button that finishes a dish of the food round. The finished dish is lifted out of view
// and kept, its flag is set, and the round flags pick the next dish (or the round's end).

#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace game {

enum class Dish { burger, fries, drink };

class Next_Btn_DontDestroy_Burger : public engine::Component {
    SNACK_CLASS(Next_Btn_DontDestroy_Burger)
  public:
    std::string Scene_Name;
    engine::Ref<engine::GameObject> Dont_Destroy_Obj;  // the finished dish

    static constexpr engine::Vec3 kKeptAt{0, 15, 0};  // out of view, above the scene
    static constexpr int kCoinShower = 20;
    static constexpr float kRoundProgress = 0.05f;  // on the food selection's bar, per round

    // Where the round goes once `just_finished` is done (its own flag already set).
    static std::string_view next_scene(Dish just_finished);

    void Next_Btn_Dont_Destroy_Burger();
    void Next_Btn_Dont_Destroy_Fries();
    void Next_Btn_Dont_Destroy_Juice();
    // Lifts the dish out of view and loads Scene_Name (nothing kept, no flag).
    void Next_Btn_Dont_Destroy();
    void giveCoin(engine::Vec3 pos);

    static void describe(engine::ClassBuilder<Next_Btn_DontDestroy_Burger>& b) {
        using C = Next_Btn_DontDestroy_Burger;
        b.field("Scene_Name", &C::Scene_Name)
            .method("Next_Btn_Dont_Destroy_Burger", &C::Next_Btn_Dont_Destroy_Burger)
            .method("Next_Btn_Dont_Destroy_Fries", &C::Next_Btn_Dont_Destroy_Fries)
            .method("Next_Btn_Dont_Destroy_Juice", &C::Next_Btn_Dont_Destroy_Juice)
            .method("Next_Btn_Dont_Destroy", &C::Next_Btn_Dont_Destroy);
    }

  private:
    engine::Routine finish_fries();
    engine::Routine finish_juice();
    engine::Routine lift_and_load();
    engine::Routine coin_shower();
    // The dish goes out of view; with keep it also survives the scene change.
    void lift_dish(bool keep);
    void route(Dish just_finished);
};

}  // namespace game
