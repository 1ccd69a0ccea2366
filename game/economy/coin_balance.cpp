/*
 * Reads a saved balance, adds the change in 64 bits, clamps it and saves it, with a trace line
 * when the clamp altered the result.
 */
#include "game/economy/coin_balance.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace game::coins {

int saturated(std::int64_t value, std::int64_t delta) {
    // Both operands fit in 32 bits, so their sum cannot overflow 64.
    const std::int64_t sum = value + delta;
    // 999990 + 20 gives 999999, and 5 - 8 gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, kCap));
}

int change(const char* key, std::int64_t delta) {
    auto& p = engine::prefs();
    const int before = p.get_int(key);
    const int after = saturated(before, delta);
    if (after != before + delta)
        SNACK_TRACE("coins: " << key << " " << before << " + " << delta << " held at " << after);
    p.set_int(key, after);
    return after;
}

}  // namespace game::coins
