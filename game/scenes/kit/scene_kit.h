#pragma once
// Small helpers every scene builder uses: the camera, sprites, a UI canvas and its images,
// buttons and texts. Positions of UI elements are in canvas units of a 1280x720 layout.

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game::kit {

// The main camera, orthographic, at z = -10.
engine::Camera& camera(engine::Scene& s, float orthographic_size = 5,
                       engine::Color background = {0.55f, 0.8f, 0.95f, 1});

// A world sprite; its size comes from the drawing (100 px per unit) times scale.
engine::SpriteRenderer& sprite(engine::Scene& s, const std::string& name,
                               const std::string& sprite_name, engine::Vec3 position,
                               engine::Transform* parent = nullptr, int sorting_order = 0);
// A full-screen backdrop behind everything, scaled to cover the camera's view (a 16:9
// drawing covers a view of 10 units high).
engine::SpriteRenderer& background(engine::Scene& s, const std::string& sprite_name,
                                   float view_height = 10);
engine::TextMesh& text_mesh(engine::Scene& s, const std::string& name, const std::string& text,
                            engine::Vec3 position, float character_size = 0.5f,
                            engine::Transform* parent = nullptr);

// An overlay canvas scaled from 1280x720 (width and height matched half and half).
engine::Canvas& canvas(engine::Scene& s, const std::string& name = "Canvas", int sorting_order = 0);

// Anchor points of an element in its parent: (0,0) bottom left .. (1,1) top right.
struct Place {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 position{};  // from the anchor, canvas units
    engine::Vec2 size{100, 100};
};
engine::RectTransform& element(engine::Scene& s, const std::string& name, engine::Transform& parent,
                               Place p);
engine::Image& image(engine::Scene& s, const std::string& name, engine::Transform& parent,
                     const std::string& sprite, Place p);
// A button on an image; the click calls `operation` by name on `target` (with an int when given).
engine::Button& button(engine::Scene& s, const std::string& name, engine::Transform& parent,
                       const std::string& sprite, Place p, engine::GameObject* target = nullptr,
                       const std::string& operation = {}, std::optional<int> arg = std::nullopt);
engine::Text& text(engine::Scene& s, const std::string& name, engine::Transform& parent,
                   const std::string& text, Place p, int font_size = 36,
                   engine::Color color = {0.25f, 0.13f, 0.05f, 1});

}  // namespace game::kit
