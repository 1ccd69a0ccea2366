#pragma once
// A timed interstitial: after every `duration` seconds of play the game freezes, a panel
// counts "3, 2, 1" on real time, and an interstitial follows as play resumes. The banner is
// asked for whenever the object becomes active.

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace game {

class AdsGame : public engine::Component {
    SNACK_CLASS(AdsGame)
  public:
    static constexpr const char* kCaption = " Loading Ad in ";
    static constexpr int kCountFrom = 3;  // real seconds of countdown

    engine::Ref<engine::GameObject> adPanel;
    engine::Ref<engine::Text> adText;
    int duration = 0;

    void on_enable() override;
    void start() override;
    void update() override;

    float timer() const { return adTimer; }
    bool counting_down() const { return countdown; }

    static void describe(engine::ClassBuilder<AdsGame>& b) {
        b.field("duration", &AdsGame::duration)
            .property(
                "adTimer", [](const AdsGame& a) { return a.adTimer; },
                [](AdsGame& a, float v) { a.adTimer = v; });
    }

  private:
    engine::Routine count_down();

    float adTimer = 0;
    bool countdown = false;
};

}  // namespace game
