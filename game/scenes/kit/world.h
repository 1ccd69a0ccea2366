#pragma once
// The world half of the scene kit: the camera, backdrops, sprites, draggable pieces, drop
// zones, hint hands and world-space toolkit buttons. Each maker takes a definition with named
// fields and returns the object it made; its components are reached from the object (`part`).
//
//   kit::sprite(s, {.name = "Fire", .sprite = "flame", .at = kPanAt, .order = 2, .shown = false});
//
// Designated initialisers must follow the order the fields are declared in: name, what it
// shows, parent, at, size or box, scale, order, then the switches.

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/toolkit_button.h"

namespace game::kit {

// A component the kit put on `o`. Asking for one it did not put there is a builder's slip:
// it is logged and the program stops, since a scene missing it could not play.
template <class T>
T& part(const engine::GameObject& o) {
    T* c = o.get_component<T>();
    if (!c) {
        engine::log::write(engine::log::Level::error,
                           "scene kit: " + o.name() + " lacks a component its scene asks for");
        std::abort();
    }
    return *c;
}

struct CameraDef {
    float size = 5;  // half the view's height, in world units
    engine::Color background{0.55f, 0.8f, 0.95f, 1};
};
// The main camera, orthographic, at z = -10.
engine::Camera& camera(engine::Scene& s, const CameraDef& d = {});

struct BackgroundDef {
    std::string sprite{};
    float view_height = 10;  // the view it covers: a 16:9 drawing covers 10 units high
    float scale = 1;         // more than 1 overhangs the view
};
// A full-screen backdrop "Background" behind everything, centred on the camera.
engine::GameObject& background(engine::Scene& s, const BackgroundDef& d);

struct SpriteDef {
    std::string name{};
    std::string sprite{};
    engine::Transform* parent = nullptr;  // `at` is local to the parent when there is one
    engine::Vec3 at{};
    // A box the finger and the drop zones touch; none when zero (a piece gets 1 by 1).
    engine::Vec2 box{};
    engine::Vec3 scale{1, 1, 1};
    int order = 0;  // sorting order: higher draws in front
    bool shown = true;
    bool touchable = true;  // false: its box stays off until a step switches it on
};
// A world sprite; its size comes from the drawing (100 px per unit) times its scale.
engine::GameObject& sprite(engine::Scene& s, const SpriteDef& d);

// A sprite that can be dragged and dropped: the sprite with its box and the kinematic body
// that lets it touch drop zones.
using PieceDef = SpriteDef;
engine::GameObject& piece(engine::Scene& s, const PieceDef& d);

struct ZoneDef {
    std::string name{};
    engine::Transform* parent = nullptr;
    engine::Vec3 at{};
    engine::Vec2 size{1, 1};
    bool enabled = true;  // a zone switched off catches nothing until a step turns it on
};
// An invisible trigger box that pieces are dropped on.
engine::GameObject& zone(engine::Scene& s, const ZoneDef& d);

struct HintDef {
    std::string name{};
    engine::Transform* parent = nullptr;
    engine::Vec3 at{};
    int order = 40;
    bool bob = true;  // bobs up and down while shown; a still hand suits a moving parent
    bool shown = false;
};
// A pointing hand that shows the child where to go next.
engine::GameObject& hint(engine::Scene& s, const HintDef& d);

struct TextMeshDef {
    std::string name{};
    std::string text{};
    engine::Transform* parent = nullptr;
    engine::Vec3 at{};
    float size = 0.5f;  // character size, world units
};
engine::GameObject& text_mesh(engine::Scene& s, const TextMeshDef& d);

struct TouchDef {
    engine::GameObject* target = nullptr;  // none: the touched object itself
    std::string press{};                   // message sent on the press
    std::string release{};                 // message sent on the release after a press
    std::optional<int> item{};             // the argument the messages carry
};
// Makes `o` a world-space button, pressed through its collider.
engine::ToolkitButton& touch(engine::GameObject& o, const TouchDef& d);

}  // namespace game::kit
