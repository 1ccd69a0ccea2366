/*
 * Gives a renderer with no sprite name a point box, where Sprites::find() could supply the
 * placeholder size.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"

namespace engine {

Rect SpriteRenderer::bounds() const {
    if (sprite.empty()) {
        Vec3 p = transform().position();
        return Rect{p.x, p.y, 0, 0};
    }
    return sprite_world_bounds(transform(), Sprites::find(sprite), flip_x, flip_y);
}

}  // namespace engine
