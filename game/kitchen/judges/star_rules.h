#pragma once
// What the stars panel decides from the order marks and the saved route progress: how many
// stars light and which voice praises the burger, how a pass moves the snow and city bars on,
// and how a bar's fraction reads as a percentage.

#include <string>

#include "engine/core/pref_store.h"

namespace game::stars {

// Stars for order marks m (2 per matching ingredient, 0 to 10): three above 7, two above 4,
// one from 0 up; none for a negative mark.
int lit_for(float m);

// The order manager's verdict voices.
enum class Voice { none, good, better, best };
Voice voice_for(float m);

// A bar's fraction as the child reads it: whole percents, "30%" however the sum was made.
std::string percent(float fraction);

// The two delivery routes after the forest, in the order they open.
enum Route { snow = 0, city = 1, no_route = -1 };

inline constexpr float kStep = 0.2f;     // one pass moves a bar on by a fifth
inline constexpr float kOpensAt = 0.9f;  // a bar this full opens its route on the next pass

// One pass along the route progress, written to the store: a full bar opens its route, then
// the bar of the route still closed moves on one step. Says what moved.
struct Pass {
    Route bar = no_route;  // the bar that moved, or none when every route is open
    float to = 0;          // where that bar now stands
    bool opened_snow = false;
    bool opened_city = false;
    int level_no = 0;  // "levelNo" after the pass: 0 snow next, 1 city next, 2 all open
};
Pass run_pass(engine::PrefStore& prefs);

}  // namespace game::stars
