#pragma once
// The words an effect shows on its object: a UI text, else a world text mesh.

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"

namespace game {

inline void set_shown_text(engine::GameObject& o, std::string s) {
    if (auto* t = o.get_component<engine::Text>())
        t->text = std::move(s);
    else if (auto* m = o.get_component<engine::TextMesh>())
        m->set_text(std::move(s));
}

}  // namespace game
