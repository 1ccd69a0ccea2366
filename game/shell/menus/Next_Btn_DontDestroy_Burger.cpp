/*
 * Ends one dish of a food round and moves on: the dish is lifted and kept, its session flag
 * becomes 1, and route loads the scene that next_scene picks from the flags. The burger handler
 * does this at once, while fries and drink run as routines that wait and shower coins before the
 * load. Next_Btn_Dont_Destroy stands apart: it keeps nothing and goes to Scene_Name.
 */
#include "game/shell/menus/Next_Btn_DontDestroy_Burger.h"

#include "engine/core/log.h"
#include "engine/physics/physics3d.h"
#include "game/economy/coin_events.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/saved_keys.h"

namespace game {

namespace {
constexpr const char* kFinal = "Final_Scene";
constexpr const char* kBurger = "1_Machine_Selection";  // the burger starts at the mixing tool
constexpr const char* kFries = "1_Fries_Making";
constexpr const char* kDrink = "Coke_Making_1";

engine::BoxCollider* box_of(engine::GameObject& dish) {
    auto* box = dish.get_component<engine::BoxCollider>();
    if (!box) SNACK_WARN(dish.name() << " has no box collider to resize");
    return box;
}
}  // namespace

// Reads only the flags of the other two dishes, and a flag counts as done only at exactly 1. After
// the burger, fries 0 and drink 0 give 1_Fries_Making, fries 1 and drink 0 give Coke_Making_1, and
// both 1 give Final_Scene.
std::string_view Next_Btn_DontDestroy_Burger::next_scene(Dish just_finished) {
    const GameManager1& gm = GameManager1::Instance();
    bool burger = gm._G_Burger_Scene == 1, fries = gm._G_Fries_Scene == 1,
         drink = gm._G_Juice_Scene == 1;
    switch (just_finished) {
        case Dish::burger:
            return fries && drink ? kFinal : fries ? kDrink : kFries;
        case Dish::fries:
            return burger && drink ? kFinal : burger ? kDrink : kBurger;
        case Dish::drink:
            return burger && fries ? kFinal : kBurger;
    }
    return kBurger;
}

void Next_Btn_DontDestroy_Burger::route(Dish just_finished) {
    std::string_view next = next_scene(just_finished);
    // A string_view compares by text, not by pointer. The bar grows only when a round ends, so a
    // saved 0.10 becomes 0.15, and no upper limit is applied here.
    if (next == kFinal) {
        auto& prefs = engine::prefs();
        prefs.set_float(keys::SpriteFillAmount,
                        prefs.get_float(keys::SpriteFillAmount) + kRoundProgress);
    }
    engine::runtime().load_scene(next);
}

void Next_Btn_DontDestroy_Burger::lift_dish(bool keep) {
    if (!Dont_Destroy_Obj) {
        SNACK_WARN(name() << ": no finished dish is wired to the button; nothing is kept");
        return;
    }
    Dont_Destroy_Obj->transform().set_local_position(kKeptAt);
    if (keep) engine::runtime().dont_destroy_on_load(*Dont_Destroy_Obj);
}

void Next_Btn_DontDestroy_Burger::Next_Btn_Dont_Destroy_Burger() {
    lift_dish(true);
    // With no dish wired, lift_dish has only warned and returned, so the reference is tested
    // again; the flag and the scene change go ahead regardless.
    auto* box = Dont_Destroy_Obj ? box_of(*Dont_Destroy_Obj) : nullptr;
    if (box) box->size = {6, 5.7f, 10};
    GameManager1::Instance()._G_Burger_Scene = 1;
    route(Dish::burger);
}

void Next_Btn_DontDestroy_Burger::Next_Btn_Dont_Destroy_Fries() {
    start_routine(finish_fries());
}

void Next_Btn_DontDestroy_Burger::Next_Btn_Dont_Destroy_Juice() {
    start_routine(finish_juice());
}

void Next_Btn_DontDestroy_Burger::Next_Btn_Dont_Destroy() {
    start_routine(lift_and_load());
}

void Next_Btn_DontDestroy_Burger::giveCoin(engine::Vec3 pos) {
    coins::generate(pos);
}

engine::Routine Next_Btn_DontDestroy_Burger::finish_fries() {
    co_await engine::wait(0.1);
    lift_dish(true);
    // Covers every object found with the tag, not only the kept dish; one without a box collider
    // is skipped with a warning.
    for (engine::GameObject* f : engine::runtime().find_all_with_tag("Fries"))
        if (auto* box = box_of(*f)) box->size.z = 10;  // width and height stay
    GameManager1::Instance()._G_Fries_Scene = 1;
    co_await coin_shower();
    co_await engine::wait(1.2);
    route(Dish::fries);
}

engine::Routine Next_Btn_DontDestroy_Burger::finish_juice() {
    co_await engine::wait(0.1);
    GameManager1::Instance()._G_Juice_Scene = 1;
    lift_dish(true);
    co_await coin_shower();
    co_await engine::wait(1.2);
    route(Dish::drink);
}

engine::Routine Next_Btn_DontDestroy_Burger::lift_and_load() {
    co_await engine::wait(0.1);
    lift_dish(false);
    engine::runtime().load_scene(Scene_Name);
}

engine::Routine Next_Btn_DontDestroy_Burger::coin_shower() {
    // The 20 waits of 0.01 add up to 0.2. Callers await the whole shower, so their 1.2 pause
    // begins after the last coin.
    for (int i = 0; i < kCoinShower; ++i) {
        giveCoin(transform().position());
        co_await engine::wait(0.01);
    }
}

}  // namespace game
