#pragma once
// Sprites are known by name. The registry holds each sprite's pixel size, pixels per unit and
// pivot so the logic can size and bound renderers without loading any picture; the window
// backend fills it from the art, tests define what they need.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace engine {

class Transform;

struct SpriteInfo {
    Vec2 pixel_size{100, 100};
    float pixels_per_unit = 100;
    Vec2 pivot{0.5f, 0.5f};  // normalised, from the bottom left
    bool known = false;      // false: the placeholder size of a sprite nobody defined

    Vec2 world_size() const { return pixel_size / pixels_per_unit; }
};

class Sprites {
  public:
    // Bad sizes are reported and replaced (negative sizes by 0, pixels per unit <= 0 by 100).
    static void define(std::string name, Vec2 pixel_size, float pixels_per_unit = 100,
                       Vec2 pivot = {0.5f, 0.5f});
    static bool has(std::string_view name);
    // Looks up sprites nobody defined (e.g. from their drawings) the first time they are
    // asked for; false leaves the sprite unknown.
    using Resolver = std::function<bool(std::string_view name, SpriteInfo& out)>;
    static void set_resolver(Resolver r);
    // An unknown name gives the placeholder (100 x 100 px at 100 px per unit).
    static SpriteInfo find(std::string_view name);
    static void clear();
};

inline bool rect_contains(const Rect& r, Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// Smallest rectangle holding the points.
Rect bounding_rect(const Vec2* points, int count);

// World-space box of a sprite drawn by this transform (flips mirror about the pivot).
Rect sprite_world_bounds(const Transform& t, const SpriteInfo& s, bool flip_x = false,
                         bool flip_y = false);

}  // namespace engine
