#pragma once
// The pop-ups of a claw-machine scene: the rewarded pop-up with its burst of big coins and its
// counter, the claw-move shop and the shuffle-move shop (one open at a time), and the freezing
// of the scene's controls while one is open. The newest manager is the scene's.

#include <vector>

#include "engine/core/engine.h"
#include "game/economy/control_freeze.h"

namespace game {

class PopUpManager : public engine::Component {
    SNACK_CLASS(PopUpManager)
  public:
    static inline engine::Ref<PopUpManager> Instance;

    using Obj = engine::Ref<engine::GameObject>;
    std::vector<Obj> _DisableBtn;
    Obj _RewardedPopup;  // child 1 gives way to the counter
    Obj _RewardedCounter_Popup;
    Obj _ClawMovePopUp;
    Obj _ShufflePopUp;

    static constexpr float kShopScale = 1.1685f;
    static constexpr double kShopTween = 1.0;
    static constexpr int kMovePrice = 40;

    void awake() override;
    void on_destroy() override;

    void OpenRewardedPopUp();
    void OpenRewardedCounter_PopUp();
    void OnClickNextBtn();
    void GetClawMoveWith40Coin();
    void OpenClawMoveShop_PopUp();
    void OpenShuffleMoveShop_PopUp();
    void ClosePopUp();
    void DisableBtn();
    void EnableBtn();
    void Disablebtn();

    // Opens a move shop unless one is open already; true when it opened.
    bool open_claw_move_shop();
    bool open_shuffle_move_shop();
    bool shop_open() const { return !_StopOverLap; }
    // For each entry of `_DisableBtn`: whether it was on when first frozen.
    const std::vector<bool>& _CheckWhichBtnEnble() const { return freeze_.recorded(); }
    int freeze_depth() const { return freeze_.depth(); }

    static void describe(engine::ClassBuilder<PopUpManager>& b);

  private:
    bool open_shop(const Obj& shop);
    engine::Routine close_shop();
    engine::Routine counter();
    std::vector<ControlFreeze::Control> controls() const;
    ControlFreeze freeze_;
    bool _StopOverLap = true;
    bool closing_ = false;
};

}  // namespace game
