#pragma once
// Coin locks over level buttons, and the one unlock pop-up a screen of them shares.
//
// A LevelLock sits on a lock object that is a child of a level button. Until it is bought the
// button stays shut; bought (its saved key, named like the lock object, is 1) the button opens
// and the lock goes, today and on every later visit. Tapping the lock or its coin button opens
// the pop-up; the pop-up's OK buys the lock it was opened for, and only that one.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace game {

class UnlockLevelWithCoin;

class LevelLock : public engine::Component {
    SNACK_CLASS(LevelLock)
  public:
    int _CoinToUnlock = 100;
    std::string _PopUpBodyText = "Unlock Level With ";
    int Level_Number = 0;  // the level behind the lock, shown on the pop-up (0: not shown)

    void awake() override;

    // The lock's button or coin button: shows the pop-up for this lock.
    void OpenPopUp();
    // The pop-up's OK: buys the lock when the coins cover it.
    void OnClick_Lock();
    void ClosePopUp();
    // Shuts the parent's button, or opens it and removes the lock once bought.
    void SetLock();

    // Whether the lock object `lock` has been bought (its key is 1).
    static bool bought(const engine::GameObject& lock);

    static void describe(engine::ClassBuilder<LevelLock>& b);

  private:
    void find_pop_up();
    engine::Ref<engine::GameObject> _PopUp;
    engine::Ref<engine::Text> _PopUpText;
    engine::Ref<UnlockLevelWithCoin> unlock_;
};

class UnlockLevelWithCoin : public engine::Component {
    SNACK_CLASS(UnlockLevelWithCoin)
  public:
    engine::Ref<engine::Text> _CoinText;     // "Unlock Level With" and the price
    engine::Ref<engine::GameObject> _OkBtn;  // confirm button
    engine::Ref<engine::GameObject> _PopUp;  // the pop-up, hidden until a lock opens it
    engine::Ref<engine::Text> Level_Text;    // the number of the level on offer
    engine::Ref<engine::AudioSource> Open_s;
    engine::Ref<engine::AudioSource> Refuse_s;
    engine::Ref<engine::AudioSource> Vo_Unlock_Level;

    static constexpr float kOpenSeconds = 0.35f;
    static constexpr float kCloseSeconds = 0.2f;

    void awake() override;

    // Points the confirm button at the lock on `lock`.
    void SetBtn(engine::GameObject& lock);
    void ClosePopUp();

    // Scales the pop-up in with a bounce.
    void Show();
    bool is_open() const;
    // Too few coins: the price gives a little shake.
    void Refuse();
    // The lock the confirm button buys now, if any.
    LevelLock* lock() const { return _LevelL.get(); }

    // Closes the scene's pop-up when it is open; false when there was none to close.
    static bool close_open_pop_up();

    static void describe(engine::ClassBuilder<UnlockLevelWithCoin>& b);

  private:
    void Confirm();
    engine::Ref<LevelLock> _LevelL;
    bool closing_ = false;
    engine::Tween scale_;
};

}  // namespace game
