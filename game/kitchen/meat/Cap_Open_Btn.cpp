/*
 * Readies the crank machine after the lid returns: bar and hint shown, handle box on, voice line
 * played; without a scene manager it does nothing.
 */
#include "game/kitchen/meat/Cap_Open_Btn.h"

#include "game/kitchen/meat/Meat_Mixing_Burger_Main.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Cap_Open_Btn::ready_machine() {
    Meat_Mixing_Burger_Main* main = Meat_Mixing_Burger_Main::_inst.get();
    if (!main) return;
    station::show(main->Loading_Bar_All_Item.get(), true);
    station::set_box(main->Handle_Rotate.get(), true);
    station::show(main->Rotate_indication.get(), true);
    station::play(main->Vo_rotate_the_handle.get());
}

}  // namespace game
