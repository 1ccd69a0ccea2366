#pragma once
// A content item kept locked until it is bought with kitchen coins or, for a video item,
// until enough rewarded videos have been watched to the end. Each item opens only by its own
// kind. The unlock is saved under the item's object name and lasts.

#include "engine/core/engine.h"

namespace game {

class LockedItem : public engine::Component {
    SNACK_CLASS(LockedItem)
  public:
    using Obj = engine::Ref<engine::GameObject>;
    Obj _Button;        // toolkit button: opens the pop-up while locked, the scene once open
    Obj _Lock;          // the lock shown while locked
    Obj _AnimationObj;  // its animator plays only while open
    Obj _PopUp;         // child 1 holds the two texts (its children 1 and 2), child 2 scales in
    int _TottalVideoTime = 3;
    bool _WatchVideoPopBtn = false;  // true: opens by videos; false: by coins
    Obj _WatchVideoButton;
    int _TotalCoinForUnlock = 0;

    void start() override;

    void OpenWatchVideoPopUp();
    void ClosePopUp();
    void OnClickUnlockSceneByCoin();
    void VideoWatched();
    void SetStatusForWatchVideo();
    void CheckStatusForCoin();

    bool unlocked() const;
    int videos_left() const;

    static void describe(engine::ClassBuilder<LockedItem>& b);

  private:
    void show_locked(bool locked);
    void write(const std::string& first, const std::string& second);
};

}  // namespace game
