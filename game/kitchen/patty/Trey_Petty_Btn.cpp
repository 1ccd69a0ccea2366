/*
 * Each press runs its own coroutine that counts, flattens this piece and cheers. The run that
 * brings the count to three goes on to replace the piece with the finished patty and then shows
 * the plate hint.
 */
#include "game/kitchen/patty/Trey_Petty_Btn.h"

#include "engine/tween/fluent.h"
#include "engine/ui/toolkit_button.h"
#include "game/kitchen/patty/Dough_Making_Burger.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Trey_Petty_Btn::Petty_btnn() {
    start_routine(press());
}

engine::Routine Trey_Petty_Btn::press() {
    co_await engine::wait(0.1);
    // Counted after the wait, so quick presses that overlap each still count.
    ++count;
    engine::Vec3 s = transform().local_scale();
    // From a y scale of 1 and the default decrease, three well-spaced presses aim at 0.95, 0.90
    // and 0.85.
    engine::tween::scale(transform(), engine::Vec3{s.x, s.y - decrease, 0}, 0.5f);
    station::cheer("P_V_FX_Thin_Star");
    // The test is for exactly three, so a fourth press already in its wait counts as 4 and does
    // not run the finish again.
    if (count != 3) co_return;

    Dough_Making_Burger* m = Dough_Making_Burger::_inst.get();
    if (Ready_Petty) {
        Ready_Petty->set_active(true);
        station::hop(Ready_Petty->transform(), 1, 0.5f);
    }
    if (m) station::show(m->Petty_Btn_Indi.get(), false);
    if (auto* b = game_object().get_component<engine::ToolkitButton>()) b->set_enabled(false);
    station::set_box(&game_object(), false);
    station::set_sprite(&game_object(), false);
    // As long as the hop, so the cheers and the plate hint come when the patty has landed.
    co_await engine::wait(0.5);
    station::cheer("Task_Cmp_S");
    station::cheer("P_Star_1");
    m = Dough_Making_Burger::_inst.get();
    if (m) station::show(m->Petty_Plate_Indi.get(), true);
}

}  // namespace game
