#pragma once
// A sprite drawn by name in the world: colour, flips, sorting and how masks affect it.

#include <string>

#include "engine/render/sorted_renderer.h"
#include "engine/render/sprite.h"

namespace engine {

enum class MaskInteraction { none, visible_inside_mask, visible_outside_mask };

class SpriteRenderer : public SortedRenderer {
    SNACK_CLASS(SpriteRenderer)
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string sprite_name) : sprite(std::move(sprite_name)) {}

    std::string sprite;  // its identity: order checks compare these names
    bool flip_x = false;
    bool flip_y = false;
    MaskInteraction mask_interaction = MaskInteraction::none;
    // Scrolls the texture inside the sprite's box, wrapping round (fractions of the texture;
    // a growing x slides a backdrop to the left).
    Vec2 texture_offset{};

    bool has_content() const override { return !sprite.empty(); }
    // Size of the sprite in world units before the transform's scale.
    Vec2 size() const { return Sprites::find(sprite).world_size(); }
    // World-space box (zero-sized at the position when there is no sprite).
    Rect bounds() const;

    static void describe(ClassBuilder<SpriteRenderer>& b) {
        b.field("sprite", &SpriteRenderer::sprite)
            .field("flip_x", &SpriteRenderer::flip_x)
            .field("flip_y", &SpriteRenderer::flip_y)
            .field("mask_interaction", &SpriteRenderer::mask_interaction);
        describe_sorting(b);
    }
};

}  // namespace engine
