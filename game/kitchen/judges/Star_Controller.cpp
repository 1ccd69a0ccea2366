/*
 * Runs the end-of-order panel as a chain of timed routines and button handlers. start copies the
 * order's marks and launches StarActive, which lights the stars and then offers Next. Next_scene
 * leads either to the gift, whose go button calls Go_func, or straight to route_progress; that
 * takes one step through stars::run_pass and hands the result to SetValue for the bar animation.
 * The way home ends in Load_Main_Scene. Private flags latch these stages, because the handlers can
 * be called again while tweens and delayed calls are still running.
 */
#include "game/kitchen/judges/Star_Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/fluent.h"
#include "engine/tween/ui_tweens.h"
#include "game/kitchen/check/kitchen_exit.h"
#include "game/kitchen/check/order_check.h"
#include "game/kitchen/orders/Donut_Controller_Comparison_Kv.h"
#include "game/kitchen/station_steps.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/start/scene_flow.h"

namespace game {

namespace {

// A star, a button or a panel arrives with a bounce from nothing.
void pop_in(engine::GameObject* o) {
    if (!o) return;
    station::show(o, true);
    // Only x and y start at nothing; z stays 1 throughout, and OutBack overshoots full size before
    // settling.
    o->transform().set_local_scale({0, 0, 1});
    engine::tween::scale(o->transform(), engine::Vec3{1, 1, 1}, 0.45f).ease(engine::Ease::OutBack);
}

float tenths(float v) {
    return std::round(v * 10.0f) / 10.0f;
}

}  // namespace

void Star_Controller::start() {
    // The marks are copied once, so the voice, the stars and the points text agree for the whole
    // visit. Without an order marks_ stays 0, which still lights one star.
    if (Donut_Controller_Comparison_Kv* orders = Donut_Controller_Comparison_Kv::_inst.get())
        marks_ = orders->marks_total;
    else
        SNACK_TRACE("stars: no order manager; the burger scores 0 and no voice is heard");
    for (const auto& s : Star)
        station::show(s.get(), false);
    station::show(Next_Btn.get(), false);
    station::show(Next_Hint.get(), false);
    station::show(Home_Hint.get(), false);
    start_routine(StarActive());
}

engine::Routine Star_Controller::StarActive() {
    if (Coins_text) Coins_text->text = std::to_string(engine::prefs().get_int(keys::TotalCoin));
    co_await engine::wait(0.2);
    // The voices belong to the order: a panel reached without one stays quiet.
    if (Donut_Controller_Comparison_Kv* orders = Donut_Controller_Comparison_Kv::_inst.get()) {
        switch (stars::voice_for(marks_)) {
            case stars::Voice::best:
                station::play(orders->best.get());
                break;
            case stars::Voice::better:
                station::play(orders->better.get());
                break;
            case stars::Voice::good:
                station::play(orders->good.get());
                break;
            case stars::Voice::none:
                break;
        }
    }
    // The limits are strict: marks of 7 light two stars, 8 lights three.
    const int lit = stars::lit_for(marks_);
    for (int i = 0; i < lit && i < static_cast<int>(Star.size()); ++i) {
        // Three stars therefore arrive about 1.2, 1.7 and 2.2 seconds after the voice starts.
        co_await engine::wait(i == 0 ? kFirstStar : kNextStar);
        pop_in(Star[static_cast<std::size_t>(i)].get());
        station::play(Star_s.get());
        lit_ = i + 1;
    }
    if (TotalPoints) TotalPoints->text = order_check::marks_text(marks_);
    co_await engine::wait(1);
    // Next comes once the stars are all there, so the child sees them before moving on.
    if (!next_pressed_) {
        pop_in(Next_Btn.get());
        ask(Next_Hint.get(), Vo_tap_next.get());
    }
}

void Star_Controller::ask(engine::GameObject* hint, engine::AudioSource* voice) {
    station::show(hint, true);
    station::play(voice);
}

void Star_Controller::Next_scene() {
    if (next_pressed_) return;
    next_pressed_ = true;
    station::show(Next_Hint.get(), false);
    station::show(Next_Btn.get(), false);
    if (levelCompleteImage) {
        station::show(&levelCompleteImage->game_object(), true);
        levelCompleteImage->set_enabled(true);
    }
    if (stars_parnt) engine::tween::local_move(stars_parnt->transform(), {950, -70, 0}, 1);
    // Load_Main_Scene raises this count on the way home, so a count of 0 means no return has been
    // counted since it was last reset.
    if (engine::prefs().get_int(keys::random_unlock) == 0) {
        if (Gift_panle) {
            // Every second visit the gift comes first; its go button leads on to the bars.
            gift_offered_ = true;
            if (Gift)
                Gift->Open_Panel();
            else
                pop_in(Gift_panle.get());
            // Returning here leaves progressed_ false, which is what lets Go_func take the step
            // later.
            return;
        }
        SNACK_TRACE("stars: no gift panel in this scene; no gift this time");
    }
    route_progress();
}

void Star_Controller::Go_func() {
    // Once the step is taken, another press neither slides the gift panel again nor moves a bar.
    if (progressed_) return;
    if (Gift_panle) {
        engine::Transform& t = Gift_panle->transform();
        engine::tween::local_move(t, {transform().local_position().x, -970, 0}, 1);
    }
    route_progress();
}

void Star_Controller::route_progress() {
    if (progressed_) return;
    // Set before run_pass, which writes the saved bars: a second run would move one twice. From an
    // empty snow bar, five passes fill it (0.2, 0.4, 0.6, 0.8, 1), and the sixth opens that route
    // and starts the city bar.
    progressed_ = true;
    stars::Pass pass = stars::run_pass(engine::prefs());
    if (pass.bar == stars::no_route) {
        // Every route is open: nothing left to fill, so the visit ends at home.
        kitchen_exit::drop_kept_run();
        invoke("Load_Main_Scene", kHomeDelay);
        return;
    }
    engine::GameObject* panel = pass.bar == stars::snow ? snow_scene.get() : city_scene.get();
    if (panel) {
        station::show(panel, true);
        engine::tween::local_move(panel->transform(), {0, -100, 0}, 1);
    }
    // The pass goes by value, so the routine keeps its own copy after this function's local has
    // gone.
    start_routine(SetValue(pass));
}

engine::Routine Star_Controller::SetValue(stars::Pass pass) {
    engine::Image* bar = pass.bar == stars::snow ? fillbar.get() : fillbar1.get();
    engine::Text* shown = pass.bar == stars::snow ? persentage.get() : persentage1.get();
    // The bar and its count start where the last visit left them.
    const float from = std::max(0.0f, tenths(pass.to - stars::kStep));
    loop_count = from;
    if (bar) {
        bar->set_fill_amount(from);
        engine::tween::fill_amount(*bar, pass.to, static_cast<float>(kBarFill));
    }
    station::play(Bar_s.get());
    // The small margin keeps float error from dropping the last tenth. From 0.4 to 0.6 the text
    // reads 40%, 50%, 60%.
    while (loop_count <= pass.to + 1e-4f) {
        if (shown) shown->text = stars::percent(loop_count);
        co_await engine::wait(kCountStep);
        loop_count = tenths(loop_count + 0.1f);
    }
    if (shown) shown->text = stars::percent(pass.to);
    // The count took 0.6 seconds for three readings; this adds 1.8, so the home hint comes after
    // the 2-second fill has ended.
    co_await engine::wait(kBarFill - kCountStep);
    if (!leaving_) ask(Home_Hint.get(), Vo_go_home.get());
}

void Star_Controller::Main_menu() {
    // A second tap during the short delay would otherwise queue another load.
    if (leaving_) return;
    leaving_ = true;
    kitchen_exit::drop_kept_run();
    invoke("Load_Main_Scene", kHomeDelay);
}

void Star_Controller::Load_Main_Scene() {
    // Repeated here because this method can be reached by name or from route_progress, without
    // passing through Main_menu.
    kitchen_exit::drop_kept_run();
    leaving_ = true;
    // One return per visit: the hub offers the gift again once this count reaches 2.
    if (!counted_) {
        counted_ = true;
        engine::PrefStore& p = engine::prefs();
        p.set_int(keys::random_unlock, p.get_int(keys::random_unlock) + 1);
    }
    station::show(loading_canvace.get(), true);
    // A load that fails to start releases the latch so home can be tried again; counted_ stays
    // set, so the retry does not count the visit twice.
    if (!load_through_panel(panle.get(), kHome, "stars")) leaving_ = false;
}

void Star_Controller::describe(engine::ClassBuilder<Star_Controller>& b) {
    b.method("Next_scene", &Star_Controller::Next_scene)
        .method("Go_func", &Star_Controller::Go_func)
        .method("Main_menu", &Star_Controller::Main_menu)
        .method("Load_Main_Scene", &Star_Controller::Load_Main_Scene)
        .field("loop_count", &Star_Controller::loop_count)
        .property(
            "marks", [](const Star_Controller& c) { return c.marks_; },
            [](Star_Controller&, float) {})
        .property(
            "stars_lit", [](const Star_Controller& c) { return c.lit_; },
            [](Star_Controller&, int) {})
        .property(
            "progressed", [](const Star_Controller& c) { return c.progressed_; },
            [](Star_Controller&, bool) {})
        .property(
            "gift_offered", [](const Star_Controller& c) { return c.gift_offered_; },
            [](Star_Controller&, bool) {});
}

}  // namespace game
