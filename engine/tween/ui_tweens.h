#pragma once
// Fluent tweens of the sprite and UI model: fades of sprites, text meshes and UI graphics,
// colour changes, the fill amount of images and anchored moves of UI elements. Each tween
// belongs to the component it drives and dies with it.

#include "engine/core/math.h"
#include "engine/tween/fluent.h"

namespace engine {
class SortedRenderer;
class Graphic;
class Image;
class RectTransform;

namespace tween {

Tween fade(SortedRenderer& r, float alpha, float duration);
Tween fade(Graphic& g, float alpha, float duration);
Tween color(SortedRenderer& r, Color to, float duration);
Tween color(Graphic& g, Color to, float duration);
Tween fill_amount(Image& image, float to, float duration);
Tween anchor_pos(RectTransform& rect, Vec2 to, float duration);

}  // namespace tween
}  // namespace engine
