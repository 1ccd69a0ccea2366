#include "engine/render/visual.h"

#include <unordered_map>

namespace engine {

Visual* as_visual(Component* c) {
    // 0: not a visual, 1: a visual, 2: classes without their own entry share the base
    // class's, so those need a cast every time.
    static std::unordered_map<const ClassInfo*, int> known;
    const ClassInfo* info = &c->class_info();
    auto it = known.find(info);
    if (it == known.end()) {
        int answer = info->name() == "Component" ? 2 : dynamic_cast<Visual*>(c) ? 1 : 0;
        it = known.emplace(info, answer).first;
    }
    switch (it->second) {
        case 0:
            return nullptr;
        case 1:
            return static_cast<Visual*>(c);
        default:
            return dynamic_cast<Visual*>(c);
    }
}

}  // namespace engine
