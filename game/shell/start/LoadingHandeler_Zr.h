#pragma once
// The loading panel that stands before most kitchen and drive scenes. A caller activates the
// panel, sets sceneName and enables this script; on its next frame it preloads the scene
// behind a progress bar (on real time, so a paused game still loads), then offers a tap and
// moves on by itself after 10 s.

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

enum class SceneUnlocking { FromSceneString = 0, FromSceneIndex = 1 };

class LoadingHandeler_Zr : public engine::Component {
    SNACK_CLASS(LoadingHandeler_Zr)
  public:
    static constexpr double kTick = 0.022;  // real seconds between bar steps
    static constexpr float kProgressDivisor = 90;
    static constexpr double kSettle = 3;      // real seconds between a full bar and the tap
    static constexpr double kTapWindow = 10;  // real seconds the tap is offered

    bool IsForCrossPromotion = false;
    SceneUnlocking sceneUnloking = SceneUnlocking::FromSceneIndex;
    int sceneIndex = 0;
    std::string sceneName;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Text> sliderText;
    engine::Ref<engine::GameObject> loadingText;  // caption while loading
    engine::Ref<engine::GameObject> tapText;      // caption asking for a tap

    void start() override;
    void on_disable() override;
    void on_destroy() override;

    void LoadNextScene();
    void CallToNextScene();

    float progress_value() const { return progress; }

    static void describe(engine::ClassBuilder<LoadingHandeler_Zr>& b) {
        b.method("LoadNextScene", &LoadingHandeler_Zr::LoadNextScene)
            .method("CallToNextScene", &LoadingHandeler_Zr::CallToNextScene)
            .field("IsForCrossPromotion", &LoadingHandeler_Zr::IsForCrossPromotion)
            .field("sceneUnloking", &LoadingHandeler_Zr::sceneUnloking)
            .field("sceneIndex", &LoadingHandeler_Zr::sceneIndex)
            .field("sceneName", &LoadingHandeler_Zr::sceneName)
            .field("progress", &LoadingHandeler_Zr::progress);
    }

  private:
    std::shared_ptr<engine::AsyncLoad> begin_load();
    engine::Routine fill_bar();
    engine::Routine activate();
    void go_on();

    engine::Ref<engine::Button> loadingButton;
    std::shared_ptr<engine::AsyncLoad> sceneLoad;
    float progress = 0;
};

}  // namespace game
