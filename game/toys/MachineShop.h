#pragma once
// The machine shop: the toy machine, the gift machine and the candy machine start locked and
// are bought once with toy coins. An open machine loads its scene; a locked one asks for its
// price in a pop-up that buys it or is cancelled. The newest shop is the scene's.

#include <vector>

#include "engine/core/engine.h"

namespace game {

class MachineShop : public engine::Component {
    SNACK_CLASS(MachineShop)
  public:
    static inline engine::Ref<MachineShop> Instance;

    using Obj = engine::Ref<engine::GameObject>;
    Obj _MachinePopUp;
    Obj _AskPopUp;
    std::vector<Obj> _LockMachine;  // machines 2, 3, 4; child 0 of each is its lock
    int _ToyMachineTotalCoin = 20;
    int _GiftMachineTotalCoin = 30;
    int _CandyMachineTotalCoin = 40;
    Obj _PopUpCoinText;  // child 0 shows the price
    Obj _PopUpToy_BtnText, _PopUpGift_BtnText, _CandyGift_BtnText;
    // Switched off while the shop is busy; entries 2, 3 and 4 are machines 2, 3 and 4.
    std::vector<Obj> _CloseBtnForOpenShop;
    std::vector<Obj> _CloseBtnForAskPopUp;
    bool _PopUpOpend = false;
    Obj _ScrollContent;
    Obj _HomeBtn;

    static constexpr double kSlide = 1.5;

    void start() override;
    void on_destroy() override;

    void OnClickMachine(int index);
    void OpenMachineShop();
    void CloseMachineShop();
    void OnClick_UnlockByCoin();
    void CloseShopBtn();
    void CloseAskBtn();
    void CheckLock();
    void LoadScene();
    void ActiveScroll();
    void DisablePopUp();
    void SwitchOnShopButtons();

    bool locked(int machine) const;
    int price(int machine) const;
    int scene_index() const { return _SceneIndex; }

    static void describe(engine::ClassBuilder<MachineShop>& b);

  private:
    void OpenRequest_PopUp(int index);
    void shop_buttons(bool on);
    void close_ask();
    bool _Unlock1 = true, _Unlock2 = true, _Unlock3 = true;
    int _SceneIndex = 0;
    std::vector<bool> _CheckBtnDisable;
    std::vector<bool> _CheckBtnDisable_AskPopUp;
    bool shop_off_ = false;
    bool ask_frozen_ = false;
};

}  // namespace game
