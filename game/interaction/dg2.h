#pragma once
// Like dg, but it follows the finger only while it is still in its corner of the counter
// (x >= 0, y <= -0.7); once it has left, further drag steps leave it where it is.

#include "game/interaction/HomeDrag.h"

namespace game {

class dg2 : public HomeDrag {
    SNACK_CLASS(dg2)
  public:
    static void describe(engine::ClassBuilder<dg2>& b) { describe_home(b); }

  protected:
    bool follows() const override {
        engine::Vec3 p = transform().position();
        return p.x >= 0 && p.y <= -0.7f;
    }
};

}  // namespace game
