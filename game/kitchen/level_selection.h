#pragma once
// The level map's current level. Only the static the order scene resets lives here so far.

#include "engine/core/engine.h"

namespace game {

class level_selection : public engine::Component {
    SNACK_CLASS(level_selection)
  public:
    static inline int temp_level_value = 0;  // index of the current level, from 0

    static void describe(engine::ClassBuilder<level_selection>& b) {
        b.static_field("temp_level_value", &temp_level_value);
    }
};

}  // namespace game
