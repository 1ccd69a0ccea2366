#pragma once
// What the two level maps are built from: the grid of twenty level buttons (each with its
// number, a lock over it and a price tag on it), the hand that points at the next thing to
// tap, the home button and the backdrop with its heading.

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace game::level_map {

inline constexpr int kLevels = 20;

struct LevelButtonDef {
    int index = 0;         // from 0; the button shows index + 1
    std::string prefix{};  // object names: PREFIX_N, with the lock, tag and number named after it
    std::string sprite{};  // the button's picture while locked
    std::string lock_name{};
    std::string tag_name{};
    int price = 0;
    // What a tap on the button and on its tag calls, on `target`, with the level's index (or
    // number) as argument.
    engine::GameObject* target = nullptr;
    std::string call{};
    int arg = 0;
    engine::GameObject* tag_target = nullptr;
    std::string tag_call{};
    std::optional<int> tag_arg{};
};

// One level button with what sits on it.
struct LevelButton {
    engine::GameObject& button;
    engine::GameObject& lock;
    engine::GameObject& tag;
    engine::Text& price;
};

// The UI group all level buttons hang in, centred on the screen.
engine::GameObject& grid(engine::Scene& s, engine::Transform& ui);
LevelButton level_button(engine::Scene& s, engine::Transform& grid, const LevelButtonDef& d);
// The pointing hand, drawn over the buttons; the map places its fingertip just right of
// what it points at.
engine::GameObject& hint_hand(engine::Scene& s, engine::Transform& grid);
// Bottom left: back to the hub through `call` on `target`.
engine::GameObject& home_button(engine::Scene& s, engine::Transform& ui, engine::GameObject& target,
                                const std::string& call);
// The camera and the backdrop picture behind the map.
void world(engine::Scene& s, const std::string& backdrop);
// The heading ribbon across the top; returns its text (its shadow is "Title_Shadow").
engine::Text& heading(engine::Scene& s, engine::Transform& ui, const std::string& text);

}  // namespace game::level_map
