/*
 * Fills the fries box when the right heap is dropped on it. The trigger accepts one drop, freezes
 * the heap and starts a routine that pops the fries in one by one, then reports to the station's
 * manager.
 */
#include "game/kitchen/fries/Fries_Box_Coll.h"

#include "engine/physics/collider2d.h"
#include "engine/tween/fluent.h"
#include "game/kitchen/fries/Fries_Making_Main.h"
#include "game/kitchen/fries/fries_steps.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Fries_Box_Coll::on_trigger_enter_2d(engine::Collider2D& other) {
    if (filled || !station::dropped_on(*this, _Game_Object, other, _Col_Game_Object)) return;
    filled = true;
    fries::freeze(&other.game_object());
    station::set_box(&game_object(), false);
    start_routine(fill(&other.game_object()));
}

engine::Routine Fries_Box_Coll::fill(engine::Ref<engine::GameObject> heap) {
    station::show(Current_Indi.get(), false);
    // The heap pours into the box's mouth and is gone.
    engine::Vec3 mouth = transform().position() + engine::Vec3{0, 0.6f, 0};
    engine::tween::move(heap->transform(), mouth, 0.25f);
    engine::tween::scale(heap->transform(), engine::Vec3{0, 0, 1}, 0.3f);
    for (const auto& fry : Box_Fries) {
        if (!fry) continue;
        // The fry's own scale is read first and handed on as the size to pop in to.
        engine::Vec3 size = fry->transform().local_scale();
        fries::pop_in(fry.get(), size, 0.2f);
        station::play(Drop_s.get());
        co_await engine::wait(kPerFry);
    }
    // The heap is tested again because it may have been destroyed during the waits.
    if (heap) heap->set_active(false);
    station::hop(transform(), 0.4f, 0.4f);
    co_await engine::wait(0.4);
    // Reported last, so the manager hears of it only after the filling and the hop's wait.
    if (Fries_Making_Main* m = Fries_Making_Main::_inst.get()) m->Dish_Done();
}

}  // namespace game
