#pragma once
// An intro screen's buttons: load a scene by its build-list position, or open the maker's
// page (an address from the settings).

#include "engine/core/engine.h"

namespace game {

class IntroManager : public engine::Component {
    SNACK_CLASS(IntroManager)
  public:
    void LoadScene(int sceneBuildIndex) { engine::runtime().load_scene(sceneBuildIndex); }
    void OpenAssetStorePage();

    static void describe(engine::ClassBuilder<IntroManager>& b) {
        b.method("LoadScene", &IntroManager::LoadScene)
            .method("OpenAssetStorePage", &IntroManager::OpenAssetStorePage);
    }
};

}  // namespace game
