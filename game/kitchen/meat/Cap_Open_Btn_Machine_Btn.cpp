/*
 * Readies the push button after the lid returns; the button and its hint are this component's own
 * references, so without a scene manager just the bar and voice line are skipped.
 */
#include "game/kitchen/meat/Cap_Open_Btn_Machine_Btn.h"

#include "game/kitchen/meat/Meat_Mixing_Burger_Main.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Cap_Open_Btn_Machine_Btn::ready_machine() {
    station::show(Machine_Btn_Indication.get(), true);
    station::enable_button(Machine_Btn_Click.get(), true);
    Meat_Mixing_Burger_Main* main = Meat_Mixing_Burger_Main::_inst.get();
    if (!main) return;
    station::show(main->Loading_Bar_for_Btn_Machine.get(), true);
    station::play(main->Vo_press_machine_btn.get());
}

}  // namespace game
