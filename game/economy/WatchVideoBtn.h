#pragma once
// The buttons of the watch-video pop-up of the scene's pop-up handler.

#include "engine/core/engine.h"

namespace game {

class WatchVideoBtn : public engine::Component {
    SNACK_CLASS(WatchVideoBtn)
  public:
    void OpenWatchVideoPopUp();
    void CloseWatchVideoPopUp();
    void OnClickWatchVideoFor20Coin();
    void OnClickDoubleCoin();
    void WatchVideo();

    static void describe(engine::ClassBuilder<WatchVideoBtn>& b);
};

}  // namespace game
