#pragma once
// A scene with a title object that moves on to the next scene after a delay.

#include <string>

#include "engine/core/engine.h"

namespace game {

class SceneTimer : public engine::Component {
    SNACK_CLASS(SceneTimer)
  public:
    std::string next_scene;
    double seconds = 0;

    void start() override;
    static void describe(engine::ClassBuilder<SceneTimer>& b) {
        b.field("next_scene", &SceneTimer::next_scene).field("seconds", &SceneTimer::seconds);
    }

  private:
    engine::Routine go_on();
};

void build_placeholder(engine::Scene& scene, const std::string& next, double seconds);

}  // namespace game

namespace game {
// A camera, a few sprites and a big title: what a scene shows before its own art lands.
void title_card(engine::Scene& scene, const std::string& title);
}  // namespace game
