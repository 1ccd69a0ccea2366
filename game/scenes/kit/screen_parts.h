#pragma once
// Pieces the menu screens share: a backdrop picture filling the view, full-screen UI layers,
// the title ribbon and labels.

#include <string>

#include "game/scenes/kit/scene_kit.h"

namespace game::parts {

// A world picture centred on the camera, scaled to cover the view of an orthographic size.
engine::SpriteRenderer& backdrop(engine::Scene& s, const std::string& sprite, float scale = 1);
// A UI layer filling its parent; with a sprite it is a picture (which catches the pointer,
// so whatever lies beneath is out of reach while it is shown).
engine::RectTransform& layer(engine::Scene& s, const std::string& name, engine::Transform& parent,
                             const std::string& sprite = {});
// The red ribbon across the top with a title on it.
void title(engine::Scene& s, engine::Transform& parent, const std::string& text);
// A white caption with a dark shadow, readable on any backdrop.
void label(engine::Scene& s, const std::string& name, engine::Transform& parent,
           const std::string& text, kit::Place p, int font_size = 34);

}  // namespace game::parts
