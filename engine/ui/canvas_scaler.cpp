/*
 * Gives the number of screen pixels per canvas unit, either fixed or from the ratios of the screen
 * to the reference resolution.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::factor_for(Vec2 screen) const {
    if (ui_scale_mode == ScaleMode::constant_pixel_size) return scale_factor > 0 ? scale_factor : 1;
    // Negated tests also catch NaN; past them both ratios are positive, as the logarithms need.
    if (!(reference_resolution.x > 0 && reference_resolution.y > 0) || !(screen.x > 0) ||
        !(screen.y > 0))
        return 1;
    float wr = screen.x / reference_resolution.x, hr = screen.y / reference_resolution.y;
    switch (screen_match_mode) {
        case ScreenMatchMode::expand:
            return std::min(wr, hr);
        case ScreenMatchMode::shrink:
            return std::max(wr, hr);
        case ScreenMatchMode::match_width_or_height:
            break;
    }
    float m = clamp01(match_width_or_height);
    float log_w = std::log2(wr), log_h = std::log2(hr);
    // Ratios 2 and 4 have logs 1 and 2, so a match of 0.5 gives 2 to the power 1.5, about 2.83.
    return std::exp2(log_w + (log_h - log_w) * m);
}

}  // namespace engine
