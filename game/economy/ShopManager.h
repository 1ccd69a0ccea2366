#pragma once
// The toy balance "Coins" of a toy scene: shown on its text mesh, counted up and down with a
// ticking sound and a pulse for the other toy scripts, with a small coin pop-up, the panel
// shown when the balance is too small, and the unlock shop whose rows freeze the puppy
// buttons behind it. The newest manager is the scene's.

#include <vector>

#include "engine/core/engine.h"
#include "game/economy/control_freeze.h"

namespace game {

class ShopManager : public engine::Component {
    SNACK_CLASS(ShopManager)
  public:
    static inline engine::Ref<ShopManager> Instance;

    using Obj = engine::Ref<engine::GameObject>;
    Obj _CoinText;  // carries the text mesh
    Obj _CoinPopUp;
    Obj _ShopPanel;
    std::vector<Obj> _Buttons;  // the first two are frozen while the shop panel is open
    Obj _LevelUnlockShop;
    Obj _InjectionSceneBtn, _FoodSceneBtn, _DressUpSceneBtn;
    Obj _InjectionSceneBtnTxt, _FoodSceneBtnTxt, _DressUpSceneBtnTxt;
    std::vector<Obj> _Puppy;
    // One entry per puppy button: 1 when the unlock shop froze it. Sized to `_Puppy`.
    std::vector<int> _puppy_Button;

    static constexpr double kTick = 0.05;
    static constexpr int kCoinPopUpPrice = 100;

    void awake() override;
    void start() override;
    void on_destroy() override;

    void AddCoinEffect(int _AddCoin);
    void DetectCoinEffect(int _AddCoin);
    void ShowCoinPopUp();
    void CloseCoinPopUp();
    void OnClickBuyWithCoinBtn();
    void ShowShopPanel();
    void CloseShopPanel();
    void OpenShop();
    void OnClickShopBtn(int index);
    void OnClickShopCloseBtn();

    // Writes the saved balance into the coin text.
    void show_balance();
    bool unlock_shop_open() const { return unlock_shop_open_; }

    static void describe(engine::ClassBuilder<ShopManager>& b);

  private:
    engine::Routine count(int from, int step, int amount);
    void show_number(int n);
    void label_rows();
    std::vector<ControlFreeze::Control> panel_buttons() const;
    ControlFreeze panel_freeze_;
    bool unlock_shop_open_ = false;
};

}  // namespace game
