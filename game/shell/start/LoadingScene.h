#pragma once
// A stand-alone loading screen: its bar fills at a steady pace, then "MainScene" loads once.

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class LoadingScene : public engine::Component {
    SNACK_CLASS(LoadingScene)
  public:
    engine::Ref<engine::Image> LoadingBar;
    engine::Ref<engine::Text> percentageText;
    static inline int SceneNumber = 0;

    void start() override;
    void update() override;

    static void describe(engine::ClassBuilder<LoadingScene>& b) {
        b.field("LoadingTime", &LoadingScene::LoadingTime)
            .field("barFilled", &LoadingScene::barFilled)
            .static_field("SceneNumber", &LoadingScene::SceneNumber);
    }

  private:
    float LoadingTime = 0;  // bar speed per second
    bool barFilled = false;
};

}  // namespace game
