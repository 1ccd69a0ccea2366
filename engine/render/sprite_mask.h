#pragma once
// A mask shape taken from a sprite: renderers whose mask interaction asks for it show only
// inside (or only outside) the union of the active masks.

#include <string>

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace engine {

class SpriteMask : public Visual {
    SNACK_CLASS(SpriteMask)
  public:
    SpriteMask() = default;
    explicit SpriteMask(std::string sprite_name) : sprite(std::move(sprite_name)) {}

    std::string sprite;

    VisualKind visual_kind() const override { return VisualKind::mask; }
    Rect bounds() const { return sprite_world_bounds(transform(), Sprites::find(sprite)); }
    bool contains(Vec2 world) const { return !sprite.empty() && rect_contains(bounds(), world); }

    static void describe(ClassBuilder<SpriteMask>& b) { b.field("sprite", &SpriteMask::sprite); }
};

}  // namespace engine
