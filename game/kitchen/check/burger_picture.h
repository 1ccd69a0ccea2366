#pragma once
// A picture of the finished burger for the level-complete pop-up. The burger itself is made
// of world sprites, and world sprites always draw under the pop-up's canvas, so the pop-up
// shows a copy made of UI images instead: one per visible sprite of the burger, in the order
// the world draws them, each with the same picture and colour, placed, sized and turned as
// it stands on the burger (100 canvas units per world unit), the whole scaled to fit the
// holder and centred in it.

#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace game::burger_picture {

// One sprite of the burger as the picture shows it, in canvas units before the fit.
struct Layer {
    engine::SpriteRenderer* source = nullptr;
    engine::Vec2 at{};    // centre, from the burger's root
    engine::Vec2 size{};  // world size times the lossy scale
    float rotation = 0;   // degrees, against the root's
};

inline constexpr float kUnitsPerWorldUnit = 100;
inline constexpr float kMostFit = 1.5f;  // a small burger is enlarged at most this much

// The burger's visible sprites, back to front (sorting layer, sorting order, hierarchy).
std::vector<Layer> layers(const engine::GameObject& burger);

// The factor that fits `layers` (rotated boxes included) into `box`, at most kMostFit.
float fit(const std::vector<Layer>& layers, engine::Vec2 box);

// Replaces the images under `holder` (a UI element) with the picture of `burger`; returns the
// images, back to front.
std::vector<engine::Ref<engine::Image>> build(const engine::GameObject& burger,
                                              engine::GameObject& holder);

}  // namespace game::burger_picture
