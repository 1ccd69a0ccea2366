#include "engine/media/fill_mask.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {

namespace {

struct Sweep {
    float px, py;  // pivot
    float start;   // direction the sweep starts from, degrees counter-clockwise from +x
    float span;    // degrees covered by a full fill
};

// Every radial fill is a sector about a pivot; the origin picks the pivot and where the
// sweep begins, the direction flag which way it turns.
Sweep sweep_for(FillMask::Method m, int origin, bool cw) {
    int k = ((origin % 4) + 4) % 4;
    float fk = static_cast<float>(k);
    switch (m) {
        case FillMask::Method::radial90: {
            static constexpr float corner[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            float s = 90 - 90 * fk;
            return {corner[k][0], corner[k][1], cw ? s : s - 90, 90};
        }
        case FillMask::Method::radial180: {
            static constexpr float edge[4][2] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            return {edge[k][0], edge[k][1], cw ? 180 - 90 * fk : -90 * fk, 180};
        }
        default:
            return {0.5f, 0.5f, -90 + 90 * fk, 360};
    }
}

}  // namespace

bool FillMask::contains(float u, float v) const {
    if (amount >= 1 || method == FillMask::Method::none) return true;
    if (amount <= 0) return false;
    switch (method) {
        case FillMask::Method::horizontal:
            return origin == 1 ? u >= 1 - amount : u <= amount;
        case FillMask::Method::vertical:
            return origin == 1 ? v >= 1 - amount : v <= amount;
        default:
            break;
    }
    Sweep s = sweep_for(method, origin, clockwise);
    float dx = u - s.px, dy = v - s.py;
    if (dx == 0 && dy == 0) return true;
    float angle = std::atan2(dy, dx) * kRad2Deg;
    float turned = wrap_degrees(clockwise ? s.start - angle : angle - s.start);
    // A point exactly on the start line of a quarter/half sweep lies on the image edge.
    if (turned > 359.999f && s.span < 360) turned = 0;
    return turned <= amount * s.span;
}

}  // namespace engine
