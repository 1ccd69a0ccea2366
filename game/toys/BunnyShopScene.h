#pragma once
// The bunny shop front: a street of stalls that slides in and then scrolls by finger, bunnies
// that pop up one after another, cotton-candy treats that come up big to look at (a tap on
// the big one sends it back), the big shop panel with its own scrolling row, and the play
// button that goes to the claw machines through the balloons.

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace game {

class BunnyShopScene : public engine::Component {
    SNACK_CLASS(BunnyShopScene)
  public:
    using Obj = engine::Ref<engine::GameObject>;
    std::vector<std::string> _CottonSprt;  // one picture per treat, treat 1 first
    Obj _CottonCandyImg;                   // child 0: the treat picture; child 1: its sparkles
    Obj _BlackScreen;
    Obj _StopScrolling;  // carries the street's scroll view
    Obj _Content;        // the street's row, slid in at start
    Obj _Scrollbar;      // carries the scroll view switched on after the slide
    std::vector<Obj> _bunny;
    Obj _BigShop;
    Obj _BScrollContent;  // the big shop's row
    Obj _PlayBtn;
    Obj _ShopOpenBtn;
    Obj _HomeBtn;

    static constexpr double kOpeningScroll = 3.0;
    static constexpr double kIndicator = 5.0;
    static constexpr int kPlaySceneNumber = 8;  // the balloons lead on to the machine menu
    static constexpr float kBigShopRest = -30;  // where the big shop's row waits when closed

    void start() override;
    void late_update() override;

    void OnClickCandy(int index);
    void CandyClick();
    void OnClickPlayBtn();
    void OpenBigShop();
    void CloseBigShop();
    void CloseBunnyInidi();
    void EnableScroll();

    bool treat_shown() const { return treat_ != 0; }
    bool big_shop_open() const { return big_shop_; }
    int bunnies_shown() const;

    static void describe(engine::ClassBuilder<BunnyShopScene>& b);

  private:
    engine::Routine bunnies();
    engine::Routine candy_click();
    engine::Routine open_big_shop();
    void scrolling(const Obj& holder, bool on);
    void sparkles(bool on);
    int treat_ = 0;  // the treat shown big, 1 based; 0 when none
    bool candy_closing_ = false;
    bool big_shop_ = false;
    int big_shop_opening_ = 0;
    engine::Tween big_slide_;  // counts openings, so a closed shop's late routine stays idle
};

}  // namespace game
