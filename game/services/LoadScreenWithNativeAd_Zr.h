#pragma once
// Where a loading screen with a native advert would stand. No native adverts are shown, so
// the object puts itself away as soon as its scene starts.

#include "engine/core/engine.h"

namespace game {

class LoadScreenWithNativeAd_Zr : public engine::Component {
    SNACK_CLASS(LoadScreenWithNativeAd_Zr)
  public:
    void start() override;
};

}  // namespace game
