/*
 * A one-shot timer: start schedules CheckObjectDestoyr by its name, with DestoryeTime as the
 * delay.
 */
#pragma once
// Destroys its own object DestoryeTime seconds after it starts.

#include "engine/core/engine.h"

namespace game {

class Destorye_Object : public engine::Component {
    SNACK_CLASS(Destorye_Object)
  public:
    float DestoryeTime = 0;

    void start() override { invoke("CheckObjectDestoyr", DestoryeTime); }
    void CheckObjectDestoyr() { engine::destroy(&game_object()); }

    // The string here and the one given to invoke in start name the same method, so they have to
    // change together.
    static void describe(engine::ClassBuilder<Destorye_Object>& b) {
        b.method("CheckObjectDestoyr", &Destorye_Object::CheckObjectDestoyr)
            .field("DestoryeTime", &Destorye_Object::DestoryeTime);
    }
};

}  // namespace game
