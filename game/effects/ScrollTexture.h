#pragma once
// A backdrop that scrolls with the vehicle: each frame its texture slides by the vehicle's
// speed over `scrollSpeed`, until the drive is over.

#include "engine/core/engine.h"

namespace game {

class ScrollTexture : public engine::Component {
    SNACK_CLASS(ScrollTexture)
  public:
    float scrollSpeed = 0.5f;
    float CheckSpeed = 0;  // the vehicle speed last read

    void update() override;

    static void describe(engine::ClassBuilder<ScrollTexture>& b) {
        b.field("scrollSpeed", &ScrollTexture::scrollSpeed)
            .field("CheckSpeed", &ScrollTexture::CheckSpeed);
    }

  private:
    float offset = 0;
};

}  // namespace game
