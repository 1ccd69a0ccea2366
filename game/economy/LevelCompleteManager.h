#pragma once
// The puppy on the level-complete panel: the panel bounces in with one of four puppies,
// which a moment later jumps into a cheering pose; a random cheer may play. The panel's
// button wakes when its animation says so, and a tap on it sends the button away.
// On a UI panel the puppy is an image and the button a UI button (a world sprite would be
// drawn under the panel).

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace game {

class LevelCompleteManager : public engine::Component {
    SNACK_CLASS(LevelCompleteManager)
  public:
    static inline engine::Ref<LevelCompleteManager> Instance;

    engine::Ref<engine::Image> _PuppyObj;
    std::vector<std::string> _PuppySprt1;  // first pose, one per puppy (at least 4)
    std::vector<std::string> _PuppySprt2;  // the cheering poses (at least 3)
    int _ActivePuppy = 1;
    engine::Ref<engine::GameObject> _DisAbleBtn;  // optional: its button waits too
    engine::Ref<engine::GameObject> _NextBtn;     // a button with an image

    static constexpr float kPanelScale = 1.32f;
    static constexpr double kSecondPose = 1.4;
    static constexpr int kCheers = 12;  // sound objects "particle1" .. "particle12"

    void awake() override;
    void on_destroy() override;

    void changePuppySprt();
    void ActiveNextBtn();
    void OnClickNextBtn();

    static void describe(engine::ClassBuilder<LevelCompleteManager>& b);

  private:
    void show_pose(const std::vector<std::string>& poses, int index);
};

}  // namespace game
