#pragma once
// The overlay half of the scene kit: canvases and the elements on them. Positions are in
// canvas units of a 1280x720 layout, from an anchor point of the parent: (0,0) bottom left
// .. (1,1) top right. Each maker takes a definition with named fields, in their declared
// order (name, what it shows, anchor, at, size, pivot, then the rest), and returns the object.
//
//   kit::button(s, menu, {.name = "Play_Btn", .sprite = "button_play", .at = {-330, 80},
//                         .size = {240, 240}, .target = &menu, .call = "Play_Btn"});

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game::kit {

inline constexpr engine::Color kInk{0.25f, 0.13f, 0.05f, 1};  // dark brown, for text on panels
inline constexpr engine::Color kWhite{1, 1, 1, 1};

struct CanvasDef {
    std::string name = "Canvas";
    int order = 0;  // sorting order among canvases
};
// An overlay canvas scaled from 1280x720 (width and height matched half and half).
engine::GameObject& canvas(engine::Scene& s, const CanvasDef& d = {});

struct ElementDef {
    std::string name{};
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 at{};
    engine::Vec2 size{100, 100};
    engine::Vec2 pivot{0.5f, 0.5f};
    bool shown = true;
};
// A bare rect: a group that moves its children together, or a spot that marks a place.
engine::GameObject& element(engine::Scene& s, engine::Transform& parent, const ElementDef& d);

struct LayerDef {
    std::string name{};
    std::string
        sprite{};  // with a picture the layer catches the pointer, shielding what is beneath
    bool shown = true;
};
// A rect filling its parent.
engine::GameObject& layer(engine::Scene& s, engine::Transform& parent, const LayerDef& d);

struct ImageDef {
    std::string name{};
    std::string sprite{};
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 at{};
    engine::Vec2 size{100, 100};
    engine::Vec2 pivot{0.5f, 0.5f};
    bool shown = true;
    // For a button: a click calls `call` by name on `target` (on the button's own object
    // when no target is given), with `arg` when there is one. No call: the scene binds the
    // button itself. A plain image has no click.
    engine::GameObject* target = nullptr;
    std::string call{};
    std::optional<int> arg{};
};
engine::GameObject& image(engine::Scene& s, engine::Transform& parent, const ImageDef& d);

// An image that can be clicked.
using ButtonDef = ImageDef;
engine::GameObject& button(engine::Scene& s, engine::Transform& parent, const ButtonDef& d);

struct TextDef {
    std::string name{};
    std::string text{};
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 at{};
    engine::Vec2 size{100, 100};
    int font_size = 36;
    engine::Color color = kInk;
    bool shadow = false;  // a dark copy "NAME_Shadow" behind, readable on any backdrop
    bool shown = true;
    // A caption that instructs or praises says it too: this voice clip plays each time the
    // text comes on (children who cannot read hear what it says).
    std::string voice{};
};
// A centred text that lets the pointer through. Sizes keep to kit/access_rules.h: at least
// rules::kMinTextCanvas, instructions at rules::kCaptionTextCanvas or more.
engine::GameObject& text(engine::Scene& s, engine::Transform& parent, const TextDef& d);
// A white caption with a shadow: a text with kWhite and `shadow` set.
engine::GameObject& label(engine::Scene& s, engine::Transform& parent, TextDef d);

// The red ribbon across the top with a title on it.
void title(engine::Scene& s, engine::Transform& parent, const std::string& text);

struct NextDef {
    std::string scene{};  // where the button leads
    // Waits beside the right edge (its right edge at `at`) until the station slides it in.
    engine::Vec2 anchor{1, 0};
    engine::Vec2 at{260, 110};
    engine::Vec2 size{170, 170};
};
// The Next button "Next_Btn", loading `scene` (with an advert on the way).
engine::GameObject& next_button(engine::Scene& s, engine::Transform& canvas, const NextDef& d);

}  // namespace game::kit
