#pragma once
// A button script that loads the scene named in its field.

#include <string>

#include "engine/core/engine.h"

namespace game {

class LoadScene1 : public engine::Component {
    SNACK_CLASS(LoadScene1)
  public:
    std::string _SceneName;

    void LoadNextScene() { engine::runtime().load_scene(_SceneName); }
    void LoadMomDress() { engine::runtime().load_scene(_SceneName); }

    static void describe(engine::ClassBuilder<LoadScene1>& b) {
        b.method("LoadNextScene", &LoadScene1::LoadNextScene)
            .method("LoadMomDress", &LoadScene1::LoadMomDress)
            .field("_SceneName", &LoadScene1::_SceneName);
    }
};

}  // namespace game
