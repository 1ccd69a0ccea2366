#pragma once
// The pop-ups of a scene that holds the wallet's rewards: the coin shop, the level-complete
// coin pop-up with its burst of big coins, the counter pop-up that counts what was earned,
// and the watch-video pop-up. The newest handler is the scene's.

#include "engine/core/engine.h"

namespace game {

class PopUpHandler : public engine::Component {
    SNACK_CLASS(PopUpHandler)
  public:
    static inline engine::Ref<PopUpHandler> Instance;

    using Obj = engine::Ref<engine::GameObject>;
    Obj _CoinShopPopUp;            // has its own canvas, sorted 1800 open and 1700 closed
    Obj _DisableBtnObj;            // full-screen blocker while a pop-up is open
    Obj _LevelComplete_CoinPopUp;  // child 2 is hidden when the counter opens
    Obj LevelComplete_CoinCounterPopUp;
    Obj _WatchVideoPopUp;
    Obj _NextBtn;  // the counter's next button, shown by the wallet when the count ends

    static constexpr int kShopOpenOrder = 1800;
    static constexpr int kShopClosedOrder = 1700;

    void awake() override;
    void on_destroy() override;

    void OpenCoinShopPopUp();
    void CloseCoinShopPopUp();
    void DisableCoinShopPopUp();
    void Active_LevelComplete_CoinPopUp();
    void ActiveLevelComplete_CoinCounterPopUp();
    void LoadNextScene();
    void OpenWatchVideoPopUP();
    void CloseWatchVideoPopUP();

    static void describe(engine::ClassBuilder<PopUpHandler>& b);

  private:
    engine::Routine cheer();
    void set_shop_order(int order);
};

}  // namespace game
