/*
 * Takes one basket through the oil, with the timer bar deciding when it is done. The trigger hides
 * the basket that was brought and starts fry(), which shows a separate dipped basket in its place,
 * waits for bar_full(), then swaps raw sticks for golden ones. The state goes from idle to frying
 * to fried, and either flag turns further drops away.
 */
#include "game/kitchen/fries/Fryer_Coll.h"

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/fluent.h"
#include "game/kitchen/fries/fries_steps.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Fryer_Coll::on_trigger_enter_2d(engine::Collider2D& other) {
    if (frying || fried || !station::dropped_on(*this, _Game_Object, other, _Col_Game_Object))
        return;
    frying = true;
    engine::GameObject* basket = &other.game_object();
    fries::freeze(basket);
    basket->set_active(false);
    station::set_box(&game_object(), false);  // one basket in the oil
    start_routine(fry());
}

bool Fryer_Coll::bar_full() const {
    // Without a fill image this is true at once, so fry() does not wait for ever on a missing bar.
    return !Fry_Bar_Fill || Fry_Bar_Fill->fill_amount() >= 1;
}

engine::Routine Fryer_Coll::fry() {
    station::show(Current_Indi.get(), false);
    if (Basket_In_Oil) {
        // Lowered in from above the oil.
        engine::Transform& t = Basket_In_Oil->transform();
        // The scene position is the resting place: it is saved first, the basket is raised 0.8
        // above it, and the tween brings it back down.
        engine::Vec3 in_oil = t.position();
        t.set_position(in_oil + engine::Vec3{0, 0.8f, 0});
        Basket_In_Oil->set_active(true);
        station::set_box(Basket_In_Oil.get(), false);
        engine::tween::move(t, in_oil, kDipTime).ease(engine::Ease::OutBack);
    }
    station::show(Raw_Sticks.get(), true);
    station::show(Golden_Sticks.get(), false);
    co_await engine::wait(kDipTime);
    station::play(Dip_s.get());
    station::play(Fry_s.get());
    if (Bubbles_P) Bubbles_P->play();
    station::show(Fry_Bar.get(), true);
    if (!Fry_Bar_Fill) SNACK_TRACE(name() << ": no timer fill; the sticks are done at once");
    co_await engine::wait_until([this] { return bar_full(); });

    station::stop(Fry_s.get());
    if (Bubbles_P) Bubbles_P->stop();
    station::show(Raw_Sticks.get(), false);
    if (Golden_Sticks) {
        engine::Vec3 size = Golden_Sticks->transform().local_scale();
        fries::pop_in(Golden_Sticks.get(), size, 0.3f);
    }
    fries::machine_sound("OvenCompllteMethod");
    station::cheer("P_Star_1");
    // Both flags change with no wait between them, so no drop can find the fryer idle again.
    frying = false;
    fried = true;
    co_await engine::wait(0.5);
    station::show(Fry_Bar.get(), false);
    // The box was off throughout the frying; the basket can be picked up only from here.
    station::set_box(Basket_In_Oil.get(), true);
    station::show(Next_Indi.get(), true);
    station::play(Vo_Next.get());
}

}  // namespace game
