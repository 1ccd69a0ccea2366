#include "game/kitchen/judges/star_rules.h"

#include <algorithm>
#include <cmath>

#include "game/shell/session/saved_keys.h"

namespace game::stars {

int lit_for(float m) {
    if (m > 7) return 3;
    if (m > 4) return 2;
    if (m > -1) return 1;
    return 0;
}

Voice voice_for(float m) {
    if (m > 7) return Voice::best;
    if (m > 4) return Voice::better;
    if (m > -1) return Voice::good;
    return Voice::none;
}

std::string percent(float fraction) {
    // Tenths summed in floats drift (0.1 + 0.1 + 0.1 is 0.30000001): the bar is read in whole
    // percents, and a bar is never less than empty.
    long whole = std::lround(std::max(0.0, static_cast<double>(fraction) * 100.0));
    return std::to_string(whole) + "%";
}

namespace {

// A bar stands on whole steps; summing 0.2 in floats would drift off them.
float step_on(float v) {
    return std::round((v + kStep) * 10.0f) / 10.0f;
}

}  // namespace

Pass run_pass(engine::PrefStore& prefs) {
    Pass p;
    int level_no = prefs.get_int(keys::levelNo);
    // A full bar opens its route; "levelNo" only ever moves on.
    if (prefs.get_float(keys::level_value1) >= kOpensAt) {
        p.opened_snow = prefs.get_int(keys::Snow_unlock) != 1;
        prefs.set_int(keys::Snow_unlock, 1);
        level_no = std::max(level_no, 1);
    }
    if (prefs.get_float(keys::level_value2) >= kOpensAt) {
        p.opened_city = prefs.get_int(keys::city_unlock) != 1;
        prefs.set_int(keys::city_unlock, 1);
        level_no = std::max(level_no, 2);
    }
    prefs.set_int(keys::levelNo, level_no);
    p.level_no = level_no;
    const char* key = level_no == 0 ? keys::level_value1 : level_no == 1 ? keys::level_value2 : "";
    if (*key == '\0') return p;
    float v = prefs.get_float(key);
    if (v >= 1) return p;
    p.bar = level_no == 0 ? snow : city;
    p.to = step_on(v);
    prefs.set_float(key, p.to);
    return p;
}

}  // namespace game::stars
