/*
 * Switches its own object off on start and does nothing else.
 */
#include "game/services/LoadScreenWithNativeAd_Zr.h"

namespace game {

void LoadScreenWithNativeAd_Zr::start() {
    game_object().set_active(false);
}

}  // namespace game
