#pragma once
// A plain balance label for scenes without the coin bar: it shows the saved balance every
// tick, so it follows whatever script changed it. Also opens and closes the small pop-up that
// offers coins for watching a video.

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace game {

class Coin_Update : public engine::Component {
    SNACK_CLASS(Coin_Update)
  public:
    static inline engine::Ref<Coin_Update> instance;
    // Coins picked up in the current driving run.
    static inline int this_game_coins = 0;

    engine::Ref<engine::Text> Coin_Text;
    engine::Ref<engine::GameObject> GetCoinToPlayVideo;

    void awake() override;
    void update() override { OnCheckCoiUpdate(); }

    void OnCheckCoiUpdate();
    void PlayVideoBtn();
    void OnClickPopUpDisable();

    static void describe(engine::ClassBuilder<Coin_Update>& b) {
        b.method("OnCheckCoiUpdate", &Coin_Update::OnCheckCoiUpdate)
            .method("PlayVideoBtn", &Coin_Update::PlayVideoBtn)
            .method("OnClickPopUpDisable", &Coin_Update::OnClickPopUpDisable)
            .static_field("this_game_coins", &this_game_coins)
            .static_value("instance", [] { return engine::Value{static_cast<bool>(instance)}; });
    }
};

}  // namespace game
