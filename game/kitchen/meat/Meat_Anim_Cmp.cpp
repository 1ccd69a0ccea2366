/*
 * Turns named events of the mixing clip into feedback and, at the end, clears the beater away and
 * offers the Next button. The clip reaches these methods by the names registered in describe.
 */
#include "game/kitchen/meat/Meat_Anim_Cmp.h"

#include "engine/core/log.h"
#include "engine/tween/fluent.h"
#include "game/interaction/Drag_Generic_Beater.h"
#include "game/kitchen/meat/Meat_Mixing_Spoon_Main.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Meat_Anim_Cmp::Animation_Complete() {
    if (engine::GameObject* beater = Bitter_Drag.get()) {
        // The drag script is removed so that it and the lifting tween don't both try to move the
        // beater.
        engine::destroy(beater->get_component<Drag_Generic_Beater>());
        engine::tween::local_move_y(beater->transform(), 14, 1).ease(engine::Ease::OutBounce);
    }
    // Without a manager the Next button, bar and hand are skipped, but the beater, sound and
    // cheers below are still handled.
    Meat_Mixing_Spoon_Main* main = Meat_Mixing_Spoon_Main::_inst.get();
    if (main) station::slide_in(main->Next_Btn.get(), 1);
    SNACK_TRACE("Meat_Anim_Cmp: the meat is mixed");
    if (main) {
        station::show(main->Loading_Panel.get(), false);
        if (main->Beater_Mixing_Hand) main->Beater_Mixing_Hand->transform().set_local_scale({});
    }
    station::show(Bitter_Sound.get(), false);
    station::cheer("P_Shine");
    station::cheer("P_End");
    station::cheer("Task_Cmp_S");
}

void Meat_Anim_Cmp::Celebration_1() {
    // The four events pass 0, 2, 3 and 6, so the number doesn't follow the method's own.
    station::cheer("Celebration_New_S", 0);
}
void Meat_Anim_Cmp::Celebration_2() {
    station::cheer("Celebration_New_S", 2);
}
void Meat_Anim_Cmp::Celebration_3() {
    station::cheer("Celebration_New_S", 3);
}
void Meat_Anim_Cmp::Celebration_4() {
    station::cheer("Celebration_New_S", 6);
}

void Meat_Anim_Cmp::describe(engine::ClassBuilder<Meat_Anim_Cmp>& b) {
    using M = Meat_Anim_Cmp;
    b.method("Animation_Complete", &M::Animation_Complete)
        .method("Celebration_1", &M::Celebration_1)
        .method("Celebration_2", &M::Celebration_2)
        .method("Celebration_3", &M::Celebration_3)
        .method("Celebration_4", &M::Celebration_4);
}

}  // namespace game
