/*
 * Plays the judging as a chain of short timed routines. awake() places what came from the kitchen,
 * start() resets the figures and boards and begins the chain: eating, stopping, then lips chosen
 * by the No_Count score while the stars button slides in. Show_Star_Pop_Up_F() ends it by opening
 * the pop-up. The public starters are also registered by name, and shown_stars_ ties the button's
 * slide to the pop-up.
 */
#include "game/kitchen/judges/Judges_Scene_Main.h"

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/fluent.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/kitchen/judges/No_Count.h"
#include "game/kitchen/station_steps.h"

namespace game {

namespace {

using J = Judges_Scene_Main;
using Group = J::Figure J::*const[5];

// Each group lists member pointers for the five figures in the same order, so show_all() can
// switch one feature for the whole table.
constexpr Group kEat = {&J::Ch_1a_Eat_Anim, &J::Ch_1b_Eat_Anim, &J::Ch_2a_Eat_Anim,
                        &J::Ch_2b_Eat_Anim, &J::Ch_3_Eat_Anim};
constexpr Group kHand = {&J::Ch_1a_Hand, &J::Ch_1b_Hand, &J::Ch_2a_Hand, &J::Ch_2b_Hand,
                         &J::Ch_3_Hand};
constexpr Group kHappy = {&J::Ch_1a_Happy_Lip, &J::Ch_1b_Happy_Lip, &J::Ch_2a_Happy_Lip,
                          &J::Ch_2b_Happy_Lip, &J::Ch_3_Happy_Lip};
constexpr Group kSad = {&J::Ch_1a_Sad_Lip, &J::Ch_1b_Sad_Lip, &J::Ch_2a_Sad_Lip, &J::Ch_2b_Sad_Lip,
                        &J::Ch_3_Sad_Lip};
constexpr Group kNormal = {&J::Ch_1a_Normal_Lip, &J::Ch_1b_Normal_Lip, &J::Ch_2a_Normal_Lip,
                           &J::Ch_2b_Normal_Lip, &J::Ch_3_Normal_Lip};

// Searches depth first and returns the first match, or null. The root's own name is not tested.
engine::GameObject* child(engine::GameObject& root, const std::string& name) {
    for (engine::Transform* c : root.transform().children()) {
        if (c->game_object().name() == name) return &c->game_object();
        if (engine::GameObject* deeper = child(c->game_object(), name)) return deeper;
    }
    return nullptr;
}

// The burger is only looked at here: none of its pieces can be picked up off the plate.
void freeze(engine::GameObject& o) {
    // Disables the colliders here and then on every descendant, since each piece may have its own.
    for (engine::Collider2D* c : o.get_components<engine::Collider2D>())
        c->set_enabled(false);
    for (engine::Transform* c : o.transform().children())
        freeze(c->game_object());
}

}  // namespace

void Judges_Scene_Main::awake() {
    // What the kitchen carried along: the order out of view, the burger small on the table.
    if (engine::GameObject* orders = engine::find("Donut_Controller"))
        orders->transform().set_local_position({0, 150, 0});
    if (engine::GameObject* burger = engine::find("All_Burger_Main_item")) {
        burger->transform().set_local_position({0, 0.5f, 1});
        burger->transform().set_local_scale({0.4f, 0.4f, 1});
        if (engine::GameObject* top = child(*burger, "burger_top")) {
            // Only the height changes; the top keeps its own x and z.
            engine::Vec3 p = top->transform().local_position();
            top->transform().set_local_position({p.x, 0.36f, p.z});
        }
        freeze(*burger);
    } else {
        SNACK_TRACE("judges: no burger came from the kitchen; the plate stays empty");
    }
    if (engine::GameObject* achievements = engine::find("Achievements Button"))
        achievements->transform().set_local_scale({0.7f, 0.7f, 1});
}

void Judges_Scene_Main::start() {
    // The scene may be saved with any of these showing, so a known state is set before the chain
    // begins: plain lips on, all else off.
    show_all(kEat, false);
    show_all(kHand, false);
    show_all(kHappy, false);
    show_all(kSad, false);
    show_all(kNormal, true);
    // Boards are shrunk to zero, not deactivated; stop_eating() reveals them by restoring the
    // scale.
    for (const auto& board : {Ch_1_Points_Board, Ch_2_Points_Board, Ch_3_Points_Board})
        if (board) board->transform().set_local_scale({0, 0, 1});
    station::show(Star_Pop_Up.get(), false);
    station::show(Star_Hint.get(), false);
    Start_Action();
}

void Judges_Scene_Main::show_all(Figure Judges_Scene_Main::*const (&group)[5], bool on) {
    for (auto member : group)
        station::show((this->*member).get(), on);
}

void Judges_Scene_Main::Start_Action() {
    // Like the starters below, this returns at once; the waiting happens inside the routine.
    start_routine(start_action());
}
void Judges_Scene_Main::Ch_Eat_Anim() {
    start_routine(eat());
}
void Judges_Scene_Main::Ch_Stop_Eat_Anim() {
    start_routine(stop_eating());
}
void Judges_Scene_Main::Sad_Lips_Active() {
    start_routine(lips(false));
}
void Judges_Scene_Main::Happy_Lips_Active() {
    start_routine(lips(true));
}
void Judges_Scene_Main::Normals_Lip_Deactive() {
    start_routine(normal_lips_off());
}

engine::Routine Judges_Scene_Main::start_action() {
    co_await engine::wait(0.1);
    Ch_Eat_Anim();
    // Both calls around this wait add the same 0.1 second delay, so the figures still eat for 3.1
    // seconds: from about 0.2 to 3.3 after the start.
    co_await engine::wait(kEating);
    Ch_Stop_Eat_Anim();
}

engine::Routine Judges_Scene_Main::eat() {
    co_await engine::wait(0.1);
    show_all(kEat, true);
    station::play(Eat_s.get());
}

engine::Routine Judges_Scene_Main::stop_eating() {
    co_await engine::wait(0.1);
    show_all(kEat, false);
    station::stop(Eat_s.get());
    show_all(kHand, true);
    for (const auto& board : {Ch_1_Points_Board, Ch_2_Points_Board, Ch_3_Points_Board})
        if (board) board->transform().set_local_scale({kBoardScale, kBoardScale, 1});
    // A judges' scene reached without an order has no No_Count score to go by: 0.
    const float m = No_Count::_inst ? No_Count::_inst->marks_total : 0;
    // A score of 5 brings frowns and 6 brings smiles. Anything between would start neither,
    // leaving the plain lips and a mood of 0.
    if (m <= kFrownsUpTo) Sad_Lips_Active();
    if (m >= kSmilesFrom) Happy_Lips_Active();
    if (Star_Pop_Btn) {
        if (auto* rect = Star_Pop_Btn->get_component<engine::RectTransform>())
            engine::tween::anchor_pos(*rect, {kStarBtnX, rect->anchored_position.y}, 1.5f)
                .ease(engine::Ease::OutBounce)
                .on_complete([this] {
                    // The button can be used before its slide ends; the hint and voice must then
                    // stay away.
                    if (shown_stars_) return;
                    station::show(Star_Hint.get(), true);
                    station::play(Vo_see_your_stars.get());
                });
    }
}

engine::Routine Judges_Scene_Main::lips(bool happy) {
    co_await engine::wait(0.01);
    // This waits a moment of its own, so the new lips appear before the plain ones go and no face
    // is left without a mouth.
    Normals_Lip_Deactive();
    show_all(happy ? kHappy : kSad, true);
    mood_ = happy ? 1 : -1;
    station::play(happy ? Happy_s.get() : Sad_s.get());
}

engine::Routine Judges_Scene_Main::normal_lips_off() {
    co_await engine::wait(0.01);
    show_all(kNormal, false);
}

void Judges_Scene_Main::Show_Star_Pop_Up_F() {
    if (shown_stars_) return;
    // Set first, so a second press does nothing and a slide still running brings no hint.
    shown_stars_ = true;
    station::show(Star_Hint.get(), false);
    station::stop(Vo_see_your_stars.get());
    if (engine::GameObject* pop = Star_Pop_Up.get()) {
        station::show(pop, true);
        // Starts from zero so that the tween has something to grow; depth stays at 1.
        pop->transform().set_local_scale({0, 0, 1});
        engine::tween::scale(pop->transform(), engine::Vec3{1, 1, 1}, 0.5f)
            .ease(engine::Ease::OutBack);
    }
    station::show(Star_Pop_Btn.get(), false);
}

void Judges_Scene_Main::describe(engine::ClassBuilder<Judges_Scene_Main>& b) {
    // These names are looked up as text, so renaming a method here breaks whatever calls it by
    // name. The mood property ignores writes.
    b.method("Show_Star_Pop_Up_F", &J::Show_Star_Pop_Up_F)
        .method("Start_Action", &J::Start_Action)
        .method("Ch_Eat_Anim", &J::Ch_Eat_Anim)
        .method("Ch_Stop_Eat_Anim", &J::Ch_Stop_Eat_Anim)
        .method("Sad_Lips_Active", &J::Sad_Lips_Active)
        .method("Happy_Lips_Active", &J::Happy_Lips_Active)
        .method("Normals_Lip_Deactive", &J::Normals_Lip_Deactive)
        .property(
            "mood", [](const J& j) { return j.mood_; }, [](J&, int) {});
}

}  // namespace game
