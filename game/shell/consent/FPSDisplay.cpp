#include "game/shell/consent/FPSDisplay.h"

#include <cmath>
#include <limits>
#include <string>

namespace game {

bool FPSDisplay::rate_of(double seconds, int& rate) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return false;
    const double r = 1.0 / seconds;
    // A float beyond int's range turned into an int is undefined: cap it first.
    constexpr double kMost = std::numeric_limits<int>::max();
    rate = r >= kMost ? std::numeric_limits<int>::max() : static_cast<int>(r);
    return true;
}

void FPSDisplay::update() {
    if (!rate_of(engine::runtime().time().unscaled_delta_time, avgFrameRate)) return;
    if (display_Text) display_Text->text = std::to_string(avgFrameRate) + " FPS";
}

}  // namespace game
