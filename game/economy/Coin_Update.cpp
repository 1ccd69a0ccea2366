/*
 * Copies the saved coin balance into a label on awake and on every update, and shows or hides the
 * video pop-up.
 */
#include "game/economy/Coin_Update.h"

#include <string>

#include "game/shell/session/saved_keys.h"

namespace game {

void Coin_Update::awake() {
    instance = this;
    OnCheckCoiUpdate();
    // The counter is static, so without this it would keep the previous instance's value.
    this_game_coins = 0;
}

void Coin_Update::OnCheckCoiUpdate() {
    if (Coin_Text) Coin_Text->text = std::to_string(engine::prefs().get_int(keys::TotalCoin));
}

void Coin_Update::PlayVideoBtn() {
    if (GetCoinToPlayVideo) GetCoinToPlayVideo->set_active(true);
}

void Coin_Update::OnClickPopUpDisable() {
    if (GetCoinToPlayVideo) GetCoinToPlayVideo->set_active(false);
}

}  // namespace game
