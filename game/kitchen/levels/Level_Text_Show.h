#pragma once
// The level banner at the topping table: "Level_No_" and the level's number, grown in and
// lifted once for each level entered from a map (not again on a replay within the scene).

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace game {

class Level_Text_Show : public engine::Component {
    SNACK_CLASS(Level_Text_Show)
  public:
    engine::Ref<engine::Text> Level_No_Text;

    static constexpr float kGrowSeconds = 0.7f;
    static constexpr float kLiftSeconds = 1.5f;
    static constexpr double kShownSeconds = 2.5;
    static constexpr float kLiftTo = 120;  // the banner's local y at the top of its lift

    void awake() override;

    static void describe(engine::ClassBuilder<Level_Text_Show>&) {}

  private:
    engine::Routine show_banner();
};

}  // namespace game
