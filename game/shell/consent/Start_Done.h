#pragma once
// Sits in the scene that ends the app's start (the hub): from its first frame banners may show
// again, with the grown-up's advert choice, and interstitials from the frame after; the sound
// switches are saved as on if they never were.

#include "engine/core/engine.h"

namespace game {

class Start_Done : public engine::Component {
    SNACK_CLASS(Start_Done)
  public:
    void awake() override;

    static void describe(engine::ClassBuilder<Start_Done>&) {}
};

}  // namespace game
