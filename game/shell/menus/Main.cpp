#include "game/shell/menus/Main.h"

#include "engine/audio/audio_source.h"  // audio_system.h needs it first
#include "engine/audio/audio_system.h"
#include "engine/services/services.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/kitchen/levels/level_rules.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/session/show.h"

namespace game {

using engine::Services;

void Main::start() {
    Services::ads().show_banner();
}

void Main::on_enable() {
    Services::ads().show_banner();
}

void Main::Play_Btn() {
    bool loading;
    if (engine::prefs().get_int(keys::Lock_Level) != 0) {
        loading = engine::runtime().load_scene("Level_Selection");
    } else {
        Level_Selection::temp_level_No = 1;
        // The topping table sets itself up from the level index, and shows the level's banner;
        // the level's own buttons lead back to this map.
        level_selection::temp_level_value = 0;
        GameManager1::Instance().Level_Text = 1;
        levels::set_last_map("Level_Selection");
        loading = engine::runtime().load_scene("6_Burger_Topping");
        GameManager1::Instance()._G_Level_Scene = 1;
        // A level is not an order: the check must not also compare it with an old order.
        GameManager1::Instance()._G_Order_Mode = 0;
    }
    // The cover stays up until the next scene replaces this one; if that scene is missing
    // the menu stays usable instead of hiding behind it for good.
    if (loading) show(New_Loading_Panel, true);
}

void Main::Rate_Us_Btn() {
    Services::device().open_url(Services::settings().store_page());
}

void Main::More_Btn() {
    Services::device().open_url(Services::ads().more_games_address());
}

void Main::Privacy_Btn() {
    Services::ads().show_privacy_policy();
}

void Main::Sound_On_Btn() {
    show(Sound_on, false);
    show(Sound_off, true);
    engine::AudioListener::set_volume(0);
}

void Main::Sound_Off_Btn() {
    show(Sound_on, true);
    show(Sound_off, false);
    engine::AudioListener::set_volume(1);
}

void Main::Menu_Btn() {
    if (Other_Btn) Other_Btn->set_active(!Other_Btn->active_self());
}

}  // namespace game
