/*
 * Freezes and restarts play through the runtime's time scale, 0 while the menu is up and 1
 * otherwise. Each button clicks, sets the scale, then switches the panel or loads a scene.
 */
#include "game/shell/menus/Pause.h"

#include "engine/core/log.h"
#include "game/shell/session/show.h"

namespace game {

namespace {
// The scene's effect player sits on "Sound_Manager"; a scene without one stays silent.
void click_sound() {
    // Object, component and method are all looked up by name, so renaming one of them silences the
    // click with only a trace line.
    engine::GameObject* manager = engine::find("Sound_Manager");
    engine::Component* player = manager ? manager->get_component_by_class("Sound_Effect") : nullptr;
    if (player)
        engine::call_method(*player, "Click_SoundPlay");
    else
        SNACK_TRACE("pause: no Sound_Effect on a \"Sound_Manager\" object; no click sound");
}

void set_time_scale(double s) {
    engine::runtime().set_time_scale(s);
}
}  // namespace

void Pause::start() {
    set_time_scale(1);
}

void Pause::Pausing() {
    click_sound();
    set_time_scale(0);
    show(PauseMen, true);
}

void Pause::Resume() {
    click_sound();
    set_time_scale(1);
    show(PauseMen, false);
}

void Pause::Retry() {
    click_sound();
    set_time_scale(1);
    engine::runtime().load_scene(engine::runtime().active_scene().name());
}

void Pause::Exit() {
    click_sound();
    set_time_scale(1);
    engine::runtime().load_scene("Main_Page");
}

}  // namespace game
