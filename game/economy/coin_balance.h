#pragma once
// The one rule for every change of a coin balance, kitchen ("TotalCoin") and toy ("Coins"):
// the result is held within 0 and the wallet's cap. Amounts come from buttons, saved data and
// other programs' files, so a sum is worked out wide and saturated, never left to wrap round.

#include <cstdint>

namespace game::coins {

// The most coins a balance holds; the counting add already stopped here.
inline constexpr int kCap = 999999;

// `value + delta`, held within 0 … kCap.
int saturated(std::int64_t value, std::int64_t delta);

// The saved balance under `key`, changed by `delta` within 0 … kCap; returns the new balance.
int change(const char* key, std::int64_t delta);

}  // namespace game::coins
