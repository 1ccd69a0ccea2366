#include "game/shell/session/fresh_start.h"

#include <functional>
#include <vector>

#include "game/drive/GameManager.h"
#include "game/drive/SmoothFollow2D.h"
#include "game/drive/home/DriveHome.h"
#include "game/economy/Coin_Update.h"
#include "game/economy/Wating_for_hint_script.h"
#include "game/economy/coin_events.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/kitchen/levels/level_rules.h"
#include "game/kitchen/meat/Bottle_Coll.h"
#include "game/kitchen/meat/Meat_Collider.h"
#include "game/kitchen/packing/GiftScript.h"
#include "game/kitchen/packing/Packing_script.h"
#include "game/kitchen/patty/Oil_Bottle_Coll.h"
#include "game/kitchen/patty/Plate_Petty_Coll.h"
#include "game/kitchen/patty/Ready_Dough_Plate_Coll.h"
#include "game/play/squishy/SquishyballScript.h"
#include "game/play/squishy/playingsquishy.h"
#include "game/shell/consent/RateUs.h"
#include "game/shell/menus/MianScene_script.h"
#include "game/shell/start/LoadingScene.h"
#include "game/toys/claw/ClawTrigger.h"
#include "game/toys/loading/LoadingManager.h"

namespace game {
namespace {

// Copies the static's value now; calling the result puts that copy back.
template <class T>
std::function<void()> start_value(T& value) {
    return [&value, start = value] { value = start; };
}

// Made while the program starts, after the statics of the headers above (a static of a
// header is set up before what follows its inclusion), so each copy is the value the
// program began with and no start value is written twice.
const std::vector<std::function<void()>> kStartValues = {
    start_value(Plate_Petty_Coll::count),
    start_value(Oil_Bottle_Coll::count),
    start_value(Ready_Dough_Plate_Coll::count),
    start_value(Bottle_Coll::count),
    start_value(Meat_Collider::meat_count),
    start_value(Level_Selection::temp_level_No),
    start_value(level_selection::temp_level_value),
    start_value(LoadingScene::SceneNumber),
    start_value(Coin_Update::this_game_coins),
    start_value(MianScene_script::level_amount_val),
    start_value(Wating_for_hint_script::popup_value),
    start_value(GiftScript::carName),
    start_value(Packing_script::car_no),
    start_value(RateUs::counter),
    start_value(ClawTrigger::StartTrigger),
    start_value(LoadingManager::_SceneNumber),
    start_value(GameManager::IsEndless),
    start_value(SmoothFollow2D::isGameOver),
    start_value(SmoothFollow2D::isStart),
    start_value(SquishyballScript::ball),
    start_value(SquishyballScript::clickball),
    start_value(playingsquishy::_SpawnedBall),
    start_value(DriveHome::homeRun),
    start_value(DriveHome::openPanel),
};

}  // namespace

void start_statics_fresh() {
    for (const auto& put_back : kStartValues)
        put_back();
    // The wallet installs the coin handler when it wakes and removes it when it goes, but an
    // engine torn down under it runs no scripts, so the last wallet's handler can be left.
    coins::set_generate_handler(nullptr);
    // The map a level was chosen on is remembered the same way.
    levels::set_last_map("levelSelection");
}

}  // namespace game
