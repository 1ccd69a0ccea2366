#pragma once
// The level map "Level_Selection" (levels counted from 1). For now only its current level
// number lives here, which the main menu's Play button sets before starting level 1; the
// map's buttons, locks and prices are built with the rest of the level maps.
// Beside it, `level_selection` keeps the same map's level as an index from 0.

#include "engine/core/engine.h"

namespace game {

class Level_Selection : public engine::Component {
    SNACK_CLASS(Level_Selection)
  public:
    // The level being played, counted from 1.
    static inline int temp_level_No = 0;

    static void describe(engine::ClassBuilder<Level_Selection>& b) {
        b.static_field("temp_level_No", &Level_Selection::temp_level_No);
    }
};

class level_selection : public engine::Component {
    SNACK_CLASS(level_selection)
  public:
    static inline int temp_level_value = 0;  // index of the current level, from 0

    static void describe(engine::ClassBuilder<level_selection>& b) {
        b.static_field("temp_level_value", &temp_level_value);
    }
};

}  // namespace game
