/*
 * Runs the drink station as a chain of steps, with `step` as the gate. Each public method checks
 * that its step is current, moves `step` on at once, and starts a routine that plays the
 * animations and then enables the next thing to touch. Because the step changes before the routine
 * runs, a repeated or late call is dropped while the scene is still moving. The order is Pick_Cup,
 * Drink_Full, Ice_In once per cube, Lid_On, Straw_In.
 */
#include "game/kitchen/drink/Coke_Making_Main.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/fluent.h"
#include "game/kitchen/station_steps.h"
#include "game/shell/sound/Sound_Effect.h"

namespace game {

namespace {
constexpr float kSlideIn = 0.8f;
constexpr float kSlideOut = 0.6f;
// Routines that follow a hop wait kHop + 0.1, so 1.1 seconds, to let the cup land first.
constexpr float kHop = 1.0f;  // the cup's hop from place to place
}  // namespace

void Coke_Making_Main::awake() {
    engine::Input::set_multi_touch_enabled(false);
    if (!_inst) _inst = this;
}

void Coke_Making_Main::on_destroy() {
    // Only the registered manager clears the reference; a second one going away leaves the first
    // in place.
    if (_inst.get() == this) _inst.reset();
}

void Coke_Making_Main::start() {
    start_routine(greet());
}

engine::Routine Coke_Making_Main::greet() {
    station::show(Cup_Indi.get(), true);
    co_await engine::wait(0.5);
    station::play(Vo_Pick_A_Cup.get());
}

// Touch is not enabled here: the caller switches the box on after its own wait.
void Coke_Making_Main::slide_in(engine::GameObject* o) const {
    if (!o) return;
    o->set_active(true);
    engine::tween::move_x(o->transform(), Supply_X, kSlideIn).ease(engine::Ease::OutBack);
}

void Coke_Making_Main::slide_out(engine::GameObject* o) const {
    if (!o) return;
    // The box goes off first so the object cannot be grabbed on its way out.
    station::set_box(o, false);
    // The callback runs after the slide, when the object may already be destroyed, so it holds a
    // Ref and tests it.
    engine::Ref<engine::GameObject> gone = o;
    engine::tween::move_x(o->transform(), Away_X, kSlideOut)
        .ease(engine::Ease::InBack)
        .on_complete([gone] {
            if (gone) gone->set_active(false);
        });
}

void Coke_Making_Main::Pick_Cup(int which) {
    // The range test comes before the indexing, and an empty entry in Cups is refused without
    // using up the step.
    if (step != pick_cup || which < 0 || static_cast<std::size_t>(which) >= Cups.size() ||
        !Cups[static_cast<std::size_t>(which)])
        return;
    step = fill;
    cup = which;
    start_routine(to_the_fountain(*Cups[static_cast<std::size_t>(which)]));
}

engine::Routine Coke_Making_Main::to_the_fountain(engine::GameObject& chosen) {
    station::show(Cup_Indi.get(), false);
    station::play(Pick_s.get());
    // Every cup loses its box, the chosen one included, before anything moves.
    for (auto& c : Cups)
        station::set_box(c.get(), false);
    // The dish takes the picked cup's look and place; the other cups are cleared away.
    if (Dish) {
        auto* look = chosen.get_component<engine::SpriteRenderer>();
        auto* mine = Dish->get_component<engine::SpriteRenderer>();
        if (look && mine) mine->sprite = look->sprite;
        Dish->transform().set_position(chosen.transform().position());
        Dish->set_active(true);
        engine::tween::jump(Dish->transform(), Tap_Spot, 1.2f, 1, kHop);
    }
    chosen.set_active(false);
    for (auto& c : Cups)
        if (c && c.get() != &chosen) slide_out(c.get());

    // Arming waits for the landing; until then a press on the tap only wobbles the button and
    // pours nothing.
    co_await engine::wait(kHop + 0.1);
    if (Tap) Tap->Arm();
    station::show(Tap_Indi.get(), true);
    station::play(Vo_Hold_The_Tap.get());
}

void Coke_Making_Main::Drink_Full() {
    if (step != fill) return;
    step = ice;
    start_routine(to_the_counter());
}

engine::Routine Coke_Making_Main::to_the_counter() {
    station::show(Tap_Indi.get(), false);
    station::cheer("Task_Cmp_S");
    station::cheer("P_Star_1");
    co_await engine::wait(0.6);
    if (Dish) engine::tween::jump(Dish->transform(), Serve_Spot, 1.0f, 1, kHop);
    slide_in(Ice_Bucket.get());

    co_await engine::wait(kHop + 0.1);
    // The zone opens together with the cubes and stays open through the lid and the straw, until
    // finish() closes it.
    station::set_box(Cup_Zone.get(), true);
    for (auto& cube : Ice)
        station::set_box(cube.get(), true);
    station::show(Ice_Indi.get(), true);
    station::play(Vo_Add_Ice.get());
}

void Coke_Making_Main::Ice_In() {
    if (step != ice) return;
    ++ice_in;
    // With three cubes the first two calls stop here with counts 1 and 2, and the third goes on to
    // the lid.
    if (static_cast<std::size_t>(ice_in) < Ice.size()) return;
    step = lid;
    start_routine(bring_lid());
}

engine::Routine Coke_Making_Main::bring_lid() {
    station::show(Ice_Indi.get(), false);
    station::cheer("Celebration_New_S", 2);
    co_await engine::wait(0.6);
    slide_out(Ice_Bucket.get());
    slide_in(Lid.get());

    // The slide takes 0.8 seconds and the wait 1.0, so the lid is at rest before it can be picked
    // up.
    co_await engine::wait(kSlideIn + 0.2);
    station::set_box(Lid.get(), true);
    station::show(Lid_Indi.get(), true);
    station::play(Vo_Put_On_The_Lid.get());
}

void Coke_Making_Main::Lid_On() {
    if (step != lid) return;
    step = straw;
    start_routine(bring_straw());
}

engine::Routine Coke_Making_Main::bring_straw() {
    station::show(Lid_Indi.get(), false);
    station::cheer("Celebration_New_S", 4);
    co_await engine::wait(0.6);
    slide_in(Straw_Jar.get());

    co_await engine::wait(kSlideIn + 0.2);
    // The jar slides in, but it is the straw that becomes touchable.
    station::set_box(Straw.get(), true);
    station::show(Straw_Indi.get(), true);
    station::play(Vo_Add_A_Straw.get());
}

void Coke_Making_Main::Straw_In() {
    if (step != straw) return;
    step = done;
    start_routine(finish());
}

engine::Routine Coke_Making_Main::finish() {
    station::show(Straw_Indi.get(), false);
    station::set_box(Cup_Zone.get(), false);
    if (Sound_Effect* fx = Sound_Effect::instance.get()) fx->strawAdd_Method();
    co_await engine::wait(0.5);

    // The cheer: the voice says well done, confetti flies and the cup does a happy wiggle.
    station::play(Vo_Yummy_Drink.get());
    station::cheer("New_P_Confetty");
    if (Sound_Effect* fx = Sound_Effect::instance.get()) fx->LevelComplete_Method();
    if (Dish) engine::tween::punch_scale(Dish->transform(), engine::Vec3{0.15f, 0.15f, 0}, 0.8f, 6);
    slide_out(Straw_Jar.get());

    co_await engine::wait(1.0);
    if (Next_Btn)
        engine::tween::move(Next_Btn->transform(), Next_Spot, 0.8f).ease(engine::Ease::OutBounce);
    // The arrow's move takes 0.8 seconds, so the hint shows about 0.4 seconds after it has
    // settled.
    co_await engine::wait(1.2);
    station::show(Next_Indi.get(), true);
    station::play(Vo_Tap_Next.get());
}

void Coke_Making_Main::describe(engine::ClassBuilder<Coke_Making_Main>& b) {
    using C = Coke_Making_Main;
    // The step methods are registered by name, so renaming one here breaks callers that use the
    // string. next_x is for reading only: it gives 0 without an arrow, and its setter ignores the
    // value.
    b.method("Pick_Cup", &C::Pick_Cup)
        .method("Drink_Full", &C::Drink_Full)
        .method("Ice_In", &C::Ice_In)
        .method("Lid_On", &C::Lid_On)
        .method("Straw_In", &C::Straw_In)
        .field("step", &C::step)
        .field("ice_in", &C::ice_in)
        .field("cup", &C::cup)
        .field("Supply_X", &C::Supply_X)
        .property(
            "next_x",
            [](const C& m) { return m.Next_Btn ? m.Next_Btn->transform().position().x : 0.0f; },
            [](C&, float) {});
}

}  // namespace game
