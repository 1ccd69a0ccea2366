/*
 * Passes button presses on to other components. Opening and closing go to the scene's
 * PopUpHandler, and the coin video is requested by a message to this button's own object.
 */
#include "game/economy/WatchVideoBtn.h"

#include "engine/core/log.h"
#include "game/economy/PopUpHandler.h"

namespace game {

void WatchVideoBtn::describe(engine::ClassBuilder<WatchVideoBtn>& b) {
    using C = WatchVideoBtn;
    b.method("OpenWatchVideoPopUp", &C::OpenWatchVideoPopUp)
        .method("CloseWatchVideoPopUp", &C::CloseWatchVideoPopUp)
        .method("OnClickWatchVideoFor20Coin", &C::OnClickWatchVideoFor20Coin)
        .method("OnClickDoubleCoin", &C::OnClickDoubleCoin)
        .method("WatchVideo", &C::WatchVideo);
}

void WatchVideoBtn::OpenWatchVideoPopUp() {
    // Looked up at each press instead of being stored, so no reference can go stale; without a
    // handler in the scene the press does nothing.
    if (PopUpHandler* h = engine::runtime().find_object_of_type<PopUpHandler>())
        h->OpenWatchVideoPopUP();
}

void WatchVideoBtn::CloseWatchVideoPopUp() {
    if (PopUpHandler* h = engine::runtime().find_object_of_type<PopUpHandler>())
        h->CloseWatchVideoPopUP();
}

// The rewarded-video helper on the same button asks for the video.
void WatchVideoBtn::OnClickWatchVideoFor20Coin() {
    SNACK_TRACE("watch-video pop-up: video for coins");
    // The receiver is matched by name, so renaming CallRewardedVideo on the helper would break
    // this link without a compile error.
    game_object().send_message("CallRewardedVideo");
}

void WatchVideoBtn::OnClickDoubleCoin() {
    SNACK_TRACE("watch-video pop-up: double coins");
}

void WatchVideoBtn::WatchVideo() {
    SNACK_TRACE("watch-video pop-up: watch video");
}

}  // namespace game
