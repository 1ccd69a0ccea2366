/*
 * Looks dishes up by root name; in find, the earlier name in the array wins.
 */
#include "game/shell/menus/kept_dishes.h"

#include <vector>

#include "engine/core/engine.h"

namespace game::kept_dishes {

engine::GameObject* find(const std::array<const char*, 2>& names) {
    for (const char* n : names)
        if (engine::GameObject* o = engine::runtime().find_any(n)) return o;
    return nullptr;
}

void clear() {
    // Matches are gathered first and destroyed after the walk, so the walk never meets a list
    // changed by its own work.
    std::vector<engine::GameObject*> doomed;
    engine::runtime().for_each_object([&](engine::GameObject& o) {
        for (const auto* dish : {&kBurger, &kFries, &kDrink})
            for (const char* n : *dish)
                if (o.name() == n && !o.transform().parent() && !o.destroying()) {
                    // Returning at the first match lists an object once, even though kDrink holds
                    // the same name twice.
                    doomed.push_back(&o);
                    return true;
                }
        return true;
    });
    for (engine::GameObject* o : doomed)
        engine::destroy(o);
}

}  // namespace game::kept_dishes
