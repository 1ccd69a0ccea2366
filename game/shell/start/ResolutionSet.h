#pragma once
// Places its object by the screen's aspect ratio: two tablet ratios get their own spot.

#include "engine/core/engine.h"

namespace game {

class ResolutionSet : public engine::Component {
    SNACK_CLASS(ResolutionSet)
  public:
    void start() override;
    void update() override;

    static void describe(engine::ClassBuilder<ResolutionSet>& b) {
        b.field("a", &ResolutionSet::a);
    }

    double a = 0;  // the rounded ratio read at start
};

}  // namespace game
