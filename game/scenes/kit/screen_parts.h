#pragma once
// Parts more than one menu screen or toy room is made of: buttons that lead elsewhere, a
// titled panel, the showcase rooms' panel and title, the loading bar, and the white captions on
// coloured panels and buttons. Built on the kit's definitions (ui.h), and taking definitions
// the same way.

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "game/scenes/kit/ui.h"

namespace game::kit {

// A button that loads `scene` when clicked (through its own LoadScene1).
engine::GameObject& scene_button(engine::Scene& s, engine::Transform& parent, ButtonDef d,
                                 const std::string& scene);

// Where a screen's way back sits: the top left corner, unless the screen puts it elsewhere.
struct HomeDef {
    engine::Vec2 anchor{0, 1};
    engine::Vec2 at{90, -90};  // clear of the corner's notch (kit/access_rules.h)
    engine::Vec2 size{110, 110};
    // The home button's way out: dropping a food round under way, or (for a screen that is
    // no part of a round) straight home.
    std::string call = "_Home_Btn_Selection";
    // The back key (escape) presses it too; for screens with no back key of their own.
    bool back_key = false;
};
// The home button "Home_Btn": its Home_Btn script leaves for the hub.
engine::GameObject& home_button(engine::Scene& s, engine::Transform& parent, const HomeDef& d = {});
// A home button that loads `scene` instead, for the toy rooms' way back.
engine::GameObject& back_button(engine::Scene& s, engine::Transform& parent,
                                const std::string& name, const std::string& scene,
                                const HomeDef& d = {});

// A toy room's way back to `scene`: the home button `name` and the back key that presses it.
engine::GameObject& way_back(engine::Scene& s, engine::Transform& parent, const std::string& name,
                             const std::string& scene, const HomeDef& d = {});

struct PanelDef {
    std::string name{};  // the panel is "NAME_Box", its title "NAME_Title"
    std::string title{};
    engine::Vec2 at{};
    int font_size = 40;
};
// A 560 by 420 panel with a white title along its top, for a question or a notice; returns
// the panel, for the rest of what it says and its buttons.
engine::Transform& titled_panel(engine::Scene& s, engine::Transform& parent, const PanelDef& d);

struct ShowcaseDef {
    engine::Color background{};
    engine::Vec3 panel_at{};
    engine::Vec3 panel_scale{2.2f, 1.9f, 1};
};
// A room where a toy shows off one part of the game: the camera and the big panel behind the
// exhibits, made before anything else.
void showcase_room(engine::Scene& s, const ShowcaseDef& d);

struct TitleDef {
    std::string text{};
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 at{};
    engine::Vec2 size{600, 70};
    int font_size = 54;
};
// The showcase room's title "ShowcaseTitle", white on the panel.
engine::GameObject& showcase_title(engine::Scene& s, engine::Transform& canvas, const TitleDef& d);

struct BarDef {
    std::string name{};  // the fill is "NAME", its back "NAME_Back"
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 at{};
    engine::Vec2 size{};
};
// A loading bar: its back and, over it, the fill that grows from the left; returns the fill.
engine::Image& loading_bar(engine::Scene& s, engine::Transform& parent, const BarDef& d);

// A white caption without a shadow, for words on a coloured panel or button: a text in kWhite.
engine::GameObject& caption(engine::Scene& s, engine::Transform& parent, TextDef d);

}  // namespace game::kit
