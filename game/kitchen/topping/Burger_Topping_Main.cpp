/*
 * Drives the topping table from button presses: bun first, then category and ingredient pop-ups,
 * then the topping to stamp, and finally OK. Buttons pass numbers counted from 1, which become
 * list indexes by subtracting 1. The choice of a topping is shared with the stamping code through
 * Topping_Count and the session's _Generate flag, which is 1 only between a topping choice and OK
 * as far as this class sets it. Order mode and level mode are session flags that change the
 * opening and the grid variants.
 */
#include "game/kitchen/topping/Burger_Topping_Main.h"

#include <string>

#include "engine/core/log.h"
#include "engine/fx/animator.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/fluent.h"
#include "engine/tween/hash_tween.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toolkit_button.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/kitchen/orders/Donut_Controller_Comparison_Kv.h"
#include "game/kitchen/station_steps.h"
#include "game/kitchen/topping/Jelly_Effect_Topping_Items.h"
#include "game/kitchen/topping/topping_levels.h"
#include "game/shell/menus/MianScene_script.h"
#include "game/shell/session/GameManager1.h"

namespace game {

namespace {

using Objs = Burger_Topping_Main::Objs;

void show_all(const Objs& list, bool on) {
    for (const auto& o : list)
        station::show(o.get(), on);
}

// Turns an out-of-range number into a null pointer, which station::show skips. Button 0 gives
// index -1 and so shows nothing.
engine::GameObject* at(const Objs& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        SNACK_TRACE("topping table: no item " << index);
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)].get();
}

// Unlike station::slide_in this takes the target x, so it serves for sliding things out as well as
// in, and it is silent when there is no rect.
void slide_x(engine::GameObject* o, float x, float seconds) {
    auto* rect = o ? o->get_component<engine::RectTransform>() : nullptr;
    if (!rect) return;
    engine::tween::anchor_pos(*rect, {x, rect->anchored_position.y}, seconds)
        .ease(engine::Ease::OutBounce);
}

int current_level() {
    return level_selection::temp_level_value + 1;
}

bool level_mode() {
    return GameManager1::Instance()._G_Level_Scene == 1;
}

}  // namespace

void stop_pulse(engine::GameObject& o) {
    // The component is disabled as well as its tweens stopped, because only a change from off to
    // on runs on_enable and starts the pulse again. The scale stays wherever the tween left it.
    if (auto* j = o.get_component<Jelly_Effect_Topping_Items>()) j->set_enabled(false);
    engine::htween::stop(o);
}

void Burger_Topping_Main::awake() {
    // Stamping follows one pointer position, so further fingers are turned off.
    engine::Input::set_multi_touch_enabled(false);
    // A second manager does not replace the first, but it still runs its own opening routine.
    if (!_inst) _inst = this;
    start_routine(Start_Action());
}

void Burger_Topping_Main::on_destroy() {
    if (_inst.get() == this) _inst.reset();
}

void Burger_Topping_Main::bring_bun_grid() {
    slide_x(Burger_Grid.get(), 0, 1.5f);
    // The delay equals the slide time, so the scrolling and the voice begin when the grid has
    // arrived. The call goes by name and needs the entry in describe.
    invoke("Burger_Grid_Scroll", 1.5);
}

void Burger_Topping_Main::Burger_Grid_Scroll() {
    if (Burger_Grid) {
        if (auto* mover = Burger_Grid->get_component_by_class("Scroll_Item_Move_Verticle"))
            mover->set_enabled(true);
    }
    station::play(vo_Select_Burger.get());
}

// The opening has two independent parts. Order mode brings in its pop-up and the bun grid; level
// mode fills in the level texts. With both flags set the level part starts after the 1.6 s of
// waits in the first.
engine::Routine Burger_Topping_Main::Start_Action() {
    GameManager1& gm = GameManager1::Instance();
    if (gm._G_Order_Mode == 1) {
        if (auto& ctl = Donut_Controller_Comparison_Kv::_inst) {
            if (ctl->Small_Pop_Up) {
                engine::tween::scale(ctl->Small_Pop_Up->transform(), engine::Vec3{0.4f, 0.4f, 1},
                                     0.5f);
                ctl->Small_Pop_Up->transform().set_local_position({-2, 2.9f, 0});
            }
            station::show(ctl->Hint_Hand_Item_Order.get(), true);
        }
        co_await engine::wait(0.1);
        bring_bun_grid();
        co_await engine::wait(1.5);
    }
    if (gm._G_Level_Scene != 1) co_return;
    int level = level_selection::temp_level_value;
    // The stored level counts from 0: a value of 4 gives level_no 5, the text Level_No_5 and the
    // price at index 4. From 20 on, the number and texts are left as they were.
    if (level < 20) {
        gm.level_no = level + 1;
        if (Level_No_Text) Level_No_Text->text = "Level_No_" + std::to_string(gm.level_no);
        const auto& prices = MianScene_script::level_amount_val;
        // A level outside the price table shows 0 instead of reading past its end.
        std::string price = level >= 0 && level < static_cast<int>(prices.size())
                                ? std::to_string(prices[static_cast<std::size_t>(level)])
                                : std::string("0");
        if (Sell_Price_Text) Sell_Price_Text->text = price;
        if (Panel_Next_Btn_Price_Text) Panel_Next_Btn_Price_Text->text = price;
    }
    if (gm.Level_Text == 1 && Level_No_Text) {
        auto& t = Level_No_Text->game_object().transform();
        // The title starts at nothing, grows to 2 in 0.7 s and rises for 1.5 s. The 2.5 s wait
        // leaves it standing for one more second before it shrinks away.
        t.set_local_scale({0, 0, 0});
        co_await engine::wait(0.01);
        engine::tween::scale(t, 2.0f, 0.7f);
        engine::tween::local_move_y(t, 120, 1.5f);
        co_await engine::wait(2.5);
        engine::tween::scale(t, 0.0f, 0.1f);
    }
}

void Burger_Topping_Main::Burger_Btn(int btn) {
    // Hiding the whole list first keeps one bun at most on the table when the player changes the
    // choice.
    show_all(Burger_Bottom, false);
    station::play(Click_1.get());
    station::show(at(Burger_Bottom, btn - 1), true);
    slide_x(Next_Btn_1.get(), -30, 1.5f);
    station::cheer("Celebration_s");
    // Outside order mode there is no order to record the bun in, so the visible choice is enough.
    if (GameManager1::Instance()._G_Order_Mode != 1) return;
    auto& ctl = Donut_Controller_Comparison_Kv::_inst;
    if (!ctl) {
        SNACK_TRACE("topping table: no order to write the bun into");
        return;
    }
    // The pressed bun button is the grid's button `btn`; its picture names the bun.
    engine::Transform* grid = Burger_Grid ? &Burger_Grid->transform() : nullptr;
    // The buttons must be the grid's children in the same order as Burger_Bottom, since both are
    // indexed with btn - 1.
    engine::Transform* button = grid ? grid->child(btn - 1) : nullptr;
    auto* image = button ? button->game_object().get_component<engine::Image>() : nullptr;
    if (image) ctl->order_taking.order_making.Burger = image->sprite;
}

void Burger_Topping_Main::_Next_Btn_1() {
    station::play(Click_2.get());
    station::show(Burger_Grid.get(), false);
    slide_x(Next_Btn_1.get(), 1000, 1.5f);
    station::show(Full_Topping_Grid.get(), true);
    station::show(Del_Btn.get(), true);
    station::cheer("Task_Cmp_S");
    station::cheer("New_P_Confetty");
    station::cheer("Celebration_s");
    // The grid keeps its animator for two seconds after it is shown, then the named method
    // switches it off.
    invoke("Second_Topping_Grid_Scroll", 2);
}

void Burger_Topping_Main::Second_Topping_Grid_Scroll() {
    station::enable_animator(Full_Topping_Grid.get(), false);
}

// Closes the open pop-ups before showing the new one, so at most one of the list is visible. A
// number without a pop-up closes the old one and opens nothing. The burger hint goes too, until a
// topping is chosen again.
void Burger_Topping_Main::open_pop_up(int btn, bool praise) {
    if (praise) {
        station::cheer("Celebration_s");
        station::cheer("New_P_Confetty");
    }
    All_Pop_DeActive();
    station::show(at(All_Pop_Ups, btn - 1), true);
    station::play(Click_3.get());
    station::show(Burger_Press_Indication.get(), false);
    All_Glow_Deactive();
}

void Burger_Topping_Main::Toping_Btn(int btn) {
    open_pop_up(btn, true);
}
void Burger_Topping_Main::Half_Toping_Btn(int btn) {
    open_pop_up(btn, false);
}

void Burger_Topping_Main::All_Pop_DeActive() {
    show_all(All_Pop_Ups, false);
}

void Burger_Topping_Main::All_Glow_Deactive() {
    show_all(Glow_Array, false);
    for (const auto& o : Scale_Effect) {
        if (!o) continue;
        stop_pulse(*o);
        // Stopping a pulse can leave a button part way through its swell, so the scale is put back
        // to 1.
        o->transform().set_local_scale({1, 1, 1});
    }
}

// Opens one variant of a category grid. The kind is cast to topping_levels::Grid, so the 0 to 3
// passed by the four callers must stay in step with that enum; the clip goes to the sound manager
// as the argument of the cheer.
void Burger_Topping_Main::open_grid(const Objs& grid, int kind, int clip) {
    All_Pop_DeActive();
    station::cheer("Celebration_New_S", clip);
    // Free play and orders use variant 0. In level mode the level decides, and a negative answer
    // means that this grid stays closed.
    int v = level_mode()
                ? topping_levels::variant(static_cast<topping_levels::Grid>(kind), current_level())
                : 0;
    if (v >= 0) station::show(at(grid, v), true);
}

void Burger_Topping_Main::Vegetable_Grid_Btn() {
    open_grid(Vegetable_Grid, 0, 6);
}
void Burger_Topping_Main::Cheese_Grid_Btn() {
    open_grid(Cheese_Grid, 1, 5);
}
void Burger_Topping_Main::Ketchup_Grid_Btn() {
    open_grid(Ketchup_Grid, 2, 4);
}
void Burger_Topping_Main::Capsicum_Grid_Btn() {
    open_grid(Capsicum_Grid, 3, 3);
}

void Burger_Topping_Main::Change_Sprite_Btn(int btn) {
    station::play(Click_2.get());
    show_all(Change_Sprite, false);
    // Despite the name this holds the chosen topping's number; the stamping code reads it to work
    // out how a piece is posed.
    Topping_Count = btn;
    // Grows with each choice and is not reset here: from 10, the first choice gives Stamp_Object
    // sorting order 11 and the second 12.
    ++count_Layer;
    engine::GameObject* preview = at(Change_Sprite, btn - 1);
    station::show(preview, true);
    auto* from = preview ? preview->get_component<engine::SpriteRenderer>() : nullptr;
    auto* to = Stamp_Object ? Stamp_Object->get_component<engine::SpriteRenderer>() : nullptr;
    if (to) {
        to->sorting_order = count_Layer;
        // Without a preview sprite the stamp keeps its previous picture.
        if (from) to->sprite = from->sprite;
    }
    station::cheer("Task_Cmp_S_N", 3);
    if (btn <= 19) {
        // The pulses are stopped before one is restarted, so the pressed button's component goes
        // from off to on even if it was already pulsing.
        for (const auto& o : Btn_Parent)
            if (o) stop_pulse(*o);
        show_all(Btn_Glow, false);
        // The pressed button pulses again and lights its glow.
        engine::GameObject* pressed = GameManager1::Instance().Tk_2d_Obj.get();
        if (pressed && pressed->get_component<engine::ToolkitButton>()) {
            if (auto* parent = pressed->transform().parent()) {
                if (auto* j = parent->game_object().get_component<Jelly_Effect_Topping_Items>())
                    j->set_enabled(true);
            }
            if (auto* glow = pressed->transform().child(0)) glow->game_object().set_active(true);
        }
    }
    // Topping 20 has no part in the pulse and glow above; choosing it closes the pop-ups instead.
    if (btn == 20) All_Pop_DeActive();
    station::show(Del_Btn.get(), true);
    // From here a tap on the burger places a piece, since the stamping code refuses taps while
    // this is not 1. The hint shown next is hidden again by the first piece placed.
    GameManager1::Instance()._Generate = 1;
    station::show(Burger_Press_Indication.get(), true);
    station::play(Vo_Click_On_The_Burger.get());
}

void Burger_Topping_Main::Ok_Btn_Topping() {
    station::play(Click_3.get());
    // Ends stamping before the table is cleared, so taps during the closing animation add no
    // pieces.
    GameManager1::Instance()._Generate = 0;
    slide_x(Next_Btn.get(), -30, 1);
    slide_x(Ok_Btn.get(), 1000, 1);
    // Both topping grids are hidden because a level may have used either one.
    for (auto* o : {Del_Btn.get(), Full_Topping_Grid.get(), Without_Meat_Topping_Grid.get(),
                    Burger_Press_Indication.get()})
        station::show(o, false);
    station::show(Hand_Burger.get(), true);
    All_Pop_DeActive();
    for (const auto& top : Burger_Top)
        if (top)
            engine::tween::local_move(top->transform(), engine::Vec3{0.25f, 0.94f, 0}, 1)
                .ease(engine::Ease::OutBounce);
    station::cheer("P_Confetty");
    station::cheer("Celebration_s");
    station::cheer("Task_Cmp_S");
}

void Burger_Topping_Main::describe(engine::ClassBuilder<Burger_Topping_Main>& b) {
    using M = Burger_Topping_Main;
    // The two scroll methods are started through invoke by these exact strings, so a rename has to
    // be made in both places.
    b.method("Burger_Btn", &M::Burger_Btn)
        .method("_Next_Btn_1", &M::_Next_Btn_1)
        .method("Toping_Btn", &M::Toping_Btn)
        .method("Half_Toping_Btn", &M::Half_Toping_Btn)
        .method("Vegetable_Grid_Btn", &M::Vegetable_Grid_Btn)
        .method("Cheese_Grid_Btn", &M::Cheese_Grid_Btn)
        .method("Ketchup_Grid_Btn", &M::Ketchup_Grid_Btn)
        .method("Capsicum_Grid_Btn", &M::Capsicum_Grid_Btn)
        .method("Change_Sprite_Btn", &M::Change_Sprite_Btn)
        .method("Ok_Btn_Topping", &M::Ok_Btn_Topping)
        .method("All_Pop_DeActive", &M::All_Pop_DeActive)
        .method("All_Glow_Deactive", &M::All_Glow_Deactive)
        .method("Second_Topping_Grid_Scroll", &M::Second_Topping_Grid_Scroll)
        .method("Burger_Grid_Scroll", &M::Burger_Grid_Scroll)
        .field("Topping_Count", &M::Topping_Count);
}

}  // namespace game
