#include "game/kitchen/check/Next_Btn_Topping_Scene.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/services.h"
#include "engine/tween/fluent.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/coin_payment.h"
#include "game/economy/counter_popup.h"
#include "game/kitchen/check/burger_picture.h"
#include "game/kitchen/check/kitchen_exit.h"
#include "game/kitchen/check/order_check.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/kitchen/orders/Donut_Controller_Comparison_Kv.h"
#include "game/kitchen/station_steps.h"
#include "game/kitchen/topping/Burger_Topping_Main.h"
#include "game/kitchen/topping/Stamp_generator.h"
#include "game/services/ad_placements.h"
#include "game/shell/menus/Next_Btn_DontDestroy_Burger.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/start/scene_flow.h"

namespace game {

using engine::GameObject;

namespace {

std::vector<std::string> placed_pieces() {
    std::vector<std::string> out;
    if (Stamp_generator* stamps = Stamp_generator::_inst.get())
        for (const auto& piece : stamps->stamps_List)
            if (piece)
                if (auto* r = piece->get_component<engine::SpriteRenderer>())
                    out.push_back(r->sprite);
    return out;
}

GameObject* find_under(GameObject& root, const std::string& name) {
    for (engine::Transform* c : root.transform().children()) {
        if (c->game_object().name() == name) return &c->game_object();
        if (GameObject* deeper = find_under(c->game_object(), name)) return deeper;
    }
    return nullptr;
}

void slide_away(GameObject* next) {
    if (!next) return;
    if (auto* rect = next->get_component<engine::RectTransform>())
        engine::tween::anchor_pos(*rect, {1000, rect->anchored_position.y}, 1);
    else
        engine::tween::local_move_x(next->transform(), 1000, 1);
}

}  // namespace

void Next_Btn_Topping_Scene::awake() {
    matched_.fill(false);
    pressed_ = raised_ = leaving_ = false;
    went_to_ = -1;
}

int Next_Btn_Topping_Scene::level_price(int index) {
    return levels::price(index).value_or(0);
}

void Next_Btn_Topping_Scene::compare(int slot, bool crosses, bool show_marks) {
    Donut_Controller_Comparison_Kv* orders = Donut_Controller_Comparison_Kv::_inst.get();
    if (!orders) {
        // Nothing to hold the burger against (a level, or the order was dropped): no marks.
        SNACK_TRACE("order check: no order manager; slot " << slot << " scores nothing");
        return;
    }
    auto i = static_cast<std::size_t>(slot);
    Donut_Creat& made = orders->order_taking.order_making;
    order_check::Result r = order_check::compare(orders->order(), made.Burger, placed_pieces());
    // The burger as built, so the judges taste what is on the plate.
    if (slot != order_check::bun)
        order_check::field(made, static_cast<order_check::Slot>(slot)) =
            order_check::field(r.made, static_cast<order_check::Slot>(slot));
    if (r.match[i]) {
        if (!matched_[i]) {
            matched_[i] = true;
            orders->marks_total += order_check::kMarksPerMatch;
        }
        station::show(orders->Tick[i].get(), true);
        if (slot == order_check::bun && !crosses) station::show(orders->Cross[0].get(), false);
        if (show_marks && orders->No_Text)
            orders->No_Text->set_text(order_check::marks_text(orders->marks_total));
    } else if (crosses) {
        station::show(orders->Cross[i].get(), true);
    }
}

void Next_Btn_Topping_Scene::Compare_Function_Burger() {
    compare(order_check::bun, true, true);
}
void Next_Btn_Topping_Scene::Compare_Function_Vegetable() {
    compare(order_check::vegetable, true, true);
}
void Next_Btn_Topping_Scene::Compare_Function_Cheese() {
    compare(order_check::cheese, true, true);
}
void Next_Btn_Topping_Scene::Compare_Function_Capsicum() {
    compare(order_check::capsicum, true, true);
}
void Next_Btn_Topping_Scene::Compare_Function_Sauce() {
    compare(order_check::sauce, true, true);
}

void Next_Btn_Topping_Scene::Compare_Function() {
    for (int slot = 0; slot < order_check::kSlots; ++slot)
        compare(slot, false, false);
}

void Next_Btn_Topping_Scene::Next_Btn_Pop_Up() {
    // One burger, one check: a second tap while the marks show changes nothing.
    if (pressed_) return;
    GameManager1& gm = GameManager1::Instance();
    Burger_Topping_Main* table = Burger_Topping_Main::_inst.get();
    if (gm._G_Order_Mode == 1) {
        pressed_ = true;
        slide_away(table ? table->Next_Btn.get() : nullptr);
        Compare_Function_Burger();
        Compare_Function_Vegetable();
        Compare_Function_Cheese();
        Compare_Function_Capsicum();
        Compare_Function_Sauce();
        start_routine(check_then_pack());
    } else if (gm._G_Level_Scene == 1) {
        pressed_ = true;
        show_level_complete();
    } else {
        // A food round: the burger is this round's dish, carried on to the next station.
        auto* finish = game_object().get_component<Next_Btn_DontDestroy_Burger>();
        if (!finish) {
            SNACK_WARN("topping Next: no dish-finished button on '" << name() << "'");
            return;
        }
        pressed_ = true;
        slide_away(table ? table->Next_Btn.get() : nullptr);
        if (table) finish->Dont_Destroy_Obj = table->All_Burger;
        finish->Next_Btn_Dont_Destroy_Burger();
    }
    station::cheer("Task_Cmp_S");
    station::cheer("P_Star_2");
}

engine::Routine Next_Btn_Topping_Scene::check_then_pack() {
    if (Donut_Controller_Comparison_Kv* orders = Donut_Controller_Comparison_Kv::_inst.get())
        station::show(orders->Compare_Pop_Up.get(), true);
    co_await engine::wait(kCheckShown);
    if (!load_through_panel(Loading_Panel.get(), "PackingScene", "order check")) {
        // The next scene is not there: the burger stays, and Next comes back to try again.
        pressed_ = false;
        if (Burger_Topping_Main* table = Burger_Topping_Main::_inst.get())
            station::slide_in(table->Next_Btn.get(), 1);
    }
}

void Next_Btn_Topping_Scene::show_level_complete() {
    Burger_Topping_Main* table = Burger_Topping_Main::_inst.get();
    if (table) {
        for (const auto& top : table->Burger_Top) {
            if (!top) continue;
            engine::destroy(top->get_component_by_class("Drag_Generic_Burger_Top"));
            engine::Vec3 p = top->transform().local_position();
            top->transform().set_local_position({p.x, 1.2f, p.z});
        }
        slide_away(table->Next_Btn.get());
        GameObject* pop = table->Level_Complete_Pop_Up.get();
        station::show(pop, true);
        // The level banner gives way to the pop-up, which names the level itself.
        if (table->Level_No_Text) station::show(&table->Level_No_Text->game_object(), false);
        GameObject* burger = table->All_Burger.get();
        GameObject* holder = pop ? find_under(*pop, "Burger_Inst") : nullptr;
        if (holder && burger) {
            Burger_Inst = holder;
            Burger_Item_Layer = burger_picture::build(*burger, *holder);
        } else {
            SNACK_TRACE("level complete: no burger or no picture holder; the pop-up shows none");
        }
    }
    Set_level_values();
    // Only a level newly opened waits to be paid for; a replay leaves the price as it was.
    if (raised_) engine::prefs().set_int(keys::isPerchsed, 1);
    if (table && table->Panel_Next_Btn_Price_Text) {
        // Next shows what the next level costs; one paid for already shows no price at all
        // (the price sits on a tag, its parent).
        engine::Text& text = *table->Panel_Next_Btn_Price_Text;
        int price = next_level_price();
        text.text = price > 0 ? std::to_string(price) : "";
        if (engine::Transform* tag = text.transform().parent())
            station::show(&tag->game_object(), price > 0);
    }
}

void Next_Btn_Topping_Scene::Set_level_values() {
    raised_ = false;
    if (GameManager1::Instance()._G_Level_Scene != 1) return;
    engine::PrefStore& p = engine::prefs();
    int unlocked = p.get_int(keys::level_Val);
    // The newest level is the last one there is: finishing it opens nothing more.
    if (level_selection::temp_level_value >= unlocked && unlocked < kLevels - 1) {
        p.set_int(keys::level_Val, unlocked + 1);
        raised_ = true;
    }
}

int Next_Btn_Topping_Scene::next_level_price() {
    int next = level_selection::temp_level_value + 1;
    if (next < 0 || next >= kLevels) return 0;
    engine::PrefStore& p = engine::prefs();
    bool unpaid = next >= p.get_int(keys::level_Val) && p.get_int(keys::isPerchsed) == 1;
    return unpaid ? level_price(next) : 0;
}

void Next_Btn_Topping_Scene::Next_Btn_() {
    // A second tap before the next level has loaded would move on (and pay) twice.
    if (leaving_ || (went_to_ >= 0 && level_selection::temp_level_value == went_to_)) return;
    GameManager1& gm = GameManager1::Instance();
    if (gm._G_Level_Scene != 1) {
        if (gm._G_Order_Mode == 1) engine::Services::ads().show_interstitial(placements::Mode1);
        return;
    }
    int next = level_selection::temp_level_value + 1;
    if (next >= kLevels || next < 0) {
        // Every level of this map is done: back to the map.
        SNACK_TRACE("topping Next: the last level is done; back to the map");
        Selection_Btn_();
        return;
    }
    const std::string scene = level_selection::level_scene(next);
    if (!engine::runtime().has_scene(scene)) {
        // Nothing is paid for a level that cannot be played yet.
        SNACK_ERROR("topping Next: scene '" << scene << "' is not built yet; staying here");
        return;
    }
    const int price = next_level_price();
    if (price > 0) {
        // The newly opened level is paid for before it is played; without the coins the
        // child stays on the pop-up, where the map and home buttons still work.
        if (!levels::pay(price)) {
            SNACK_TRACE("topping Next: " << coins::balance() << " coins do not cover level " << next
                                         << " (" << price << ")");
            not_enough_coins();
            return;
        }
        engine::prefs().set_int(keys::isPerchsed, 0);
    }
    gm.Level_Text = 1;
    level_selection::temp_level_value = next;
    engine::Services::ads().show_interstitial(next < 3 ? placements::lvlles3
                                                       : placements::lvlgreater3);
    if (kitchen_exit::leave(Loading_Panel.get(), scene, "topping Next")) went_to_ = next;
}

void Next_Btn_Topping_Scene::not_enough_coins() {
    station::play(Need_Coins_s.get());
    // The Next button shakes its head; its price tag says what is missing.
    if (GameObject* next = counter_popup::next_button())
        engine::tween::punch_scale(next->transform(), {0.15f, 0.15f, 0}, 0.5f);
}

// The advert comes with the way out, not with a way that is not there yet.
void Next_Btn_Topping_Scene::Selection_Btn_() {
    if (leaving_) return;
    leaving_ = kitchen_exit::leave(Loading_Panel.get(), "levelSelection", "topping map button");
    if (leaving_)
        engine::Services::ads().show_interstitial(level_selection::temp_level_value > 2
                                                      ? placements::lvlselgreater3
                                                      : placements::lvlselles3);
}

void Next_Btn_Topping_Scene::Home_Btn() {
    if (leaving_) return;
    leaving_ = kitchen_exit::leave(Loading_Panel.get(), "0_0_Main_Scene", "topping home button");
    if (leaving_)
        engine::Services::ads().show_interstitial(
            level_selection::temp_level_value > 2 ? placements::Nothome : placements::home);
}

void Next_Btn_Topping_Scene::describe(engine::ClassBuilder<Next_Btn_Topping_Scene>& b) {
    using C = Next_Btn_Topping_Scene;
    b.method("Next_Btn_Pop_Up", &C::Next_Btn_Pop_Up)
        .method("Compare_Function_Burger", &C::Compare_Function_Burger)
        .method("Compare_Function_Vegetable", &C::Compare_Function_Vegetable)
        .method("Compare_Function_Cheese", &C::Compare_Function_Cheese)
        .method("Compare_Function_Capsicum", &C::Compare_Function_Capsicum)
        .method("Compare_Function_Sauce", &C::Compare_Function_Sauce)
        .method("Compare_Function", &C::Compare_Function)
        .method("Set_level_values", &C::Set_level_values)
        .method("Next_Btn_", &C::Next_Btn_)
        .method("Selection_Btn_", &C::Selection_Btn_)
        .method("Home_Btn", &C::Home_Btn);
}

}  // namespace game
