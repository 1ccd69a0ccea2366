#pragma once
// Parts more than one menu screen or toy room is made of: buttons that lead elsewhere and the
// white captions on coloured panels and buttons. Built on the kit's definitions (ui.h).

#include <string>

#include "engine/core/engine.h"
#include "game/scenes/kit/ui.h"

namespace game::kit {

// A button that loads `scene` when clicked (through its own LoadScene1).
engine::GameObject& scene_button(engine::Scene& s, engine::Transform& parent, ButtonDef d,
                                 const std::string& scene);

// Where a screen's way back sits: the top left corner, unless the screen puts it elsewhere.
struct HomeDef {
    engine::Vec2 anchor{0, 1};
    engine::Vec2 at{80, -80};
    engine::Vec2 size{110, 110};
};
// The home button "Home_Btn": its Home_Btn script leaves for the hub, dropping a food round
// that was under way.
engine::GameObject& home_button(engine::Scene& s, engine::Transform& parent, const HomeDef& d = {});
// A home button that loads `scene` instead, for the toy rooms' way back.
engine::GameObject& back_button(engine::Scene& s, engine::Transform& parent,
                                const std::string& name, const std::string& scene,
                                const HomeDef& d = {});

// A white caption without a shadow, for words on a coloured panel or button: a text in kWhite.
engine::GameObject& caption(engine::Scene& s, engine::Transform& parent, TextDef d);

}  // namespace game::kit
