/*
 * Runs one coroutine when the component awakes. It turns the map's index, counted from 0, into the
 * session's level number, counted from 1, and then spends a one-shot flag to animate the label.
 */
#include "game/kitchen/levels/Level_Text_Show.h"

#include <string>

#include "engine/core/log.h"
#include "engine/tween/fluent.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/kitchen/levels/level_rules.h"
#include "game/shell/session/GameManager1.h"

namespace game {

void Level_Text_Show::awake() {
    start_routine(show_banner());
}

engine::Routine Level_Text_Show::show_banner() {
    GameManager1& gm = GameManager1::Instance();
    if (gm._G_Level_Scene != 1) co_return;
    int index = level_selection::temp_level_value;
    if (levels::is_level(index)) {
        // Index 4 gives level 5. An index outside the levels leaves the number and label as they
        // were.
        gm.level_no = index + 1;
        if (Level_No_Text) Level_No_Text->text = "Level_No_" + std::to_string(gm.level_no);
        SNACK_TRACE("level " << gm.level_no << " costs " << levels::price(index).value_or(0));
    }
    if (gm.Level_Text != 1) co_return;
    gm.Level_Text = 0;
    if (!Level_No_Text) co_return;
    engine::Transform& t = Level_No_Text->game_object().transform();
    t.set_local_scale({0, 0, 0});
    co_await engine::wait(0.01);
    engine::tween::scale(t, 2.0f, kGrowSeconds);
    engine::tween::local_move_y(t, kLiftTo, kLiftSeconds);
    // The tweens run during this wait, so the banner rests for 2.5 - 1.5 = 1 second before
    // shrinking.
    co_await engine::wait(kShownSeconds);
    engine::tween::scale(t, 0.0f, 0.1f);
}

}  // namespace game
