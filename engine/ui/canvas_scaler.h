#pragma once
// Scales a root canvas with the screen. In scale-with-screen mode the factor blends the width
// ratio and the height ratio to the reference resolution in log space, so a match of 0.5 on
// a screen twice as wide and equally high gives the square root of 2, not 1.5.

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

enum class ScaleMode { constant_pixel_size, scale_with_screen_size };
enum class ScreenMatchMode { match_width_or_height, expand, shrink };

class CanvasScaler : public Component {
    SNACK_CLASS(CanvasScaler)
  public:
    ScaleMode ui_scale_mode = ScaleMode::scale_with_screen_size;
    Vec2 reference_resolution{800, 600};
    ScreenMatchMode screen_match_mode = ScreenMatchMode::match_width_or_height;
    float match_width_or_height = 0;  // 0 = width, 1 = height
    float scale_factor = 1;           // constant pixel size mode

    float factor_for(Vec2 screen_pixels) const;

    static void describe(ClassBuilder<CanvasScaler>& b) {
        b.field("match_width_or_height", &CanvasScaler::match_width_or_height)
            .field("scale_factor", &CanvasScaler::scale_factor);
    }
};

}  // namespace engine
