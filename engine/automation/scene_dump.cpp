/*
 * Prints the object tree as indented text, walking the roots of the active scene, then those of
 * the kept scene, and recursing through the transform children. Field values come from each
 * component's class table, so only registered fields appear.
 */
#include "engine/automation/scene_dump.h"

#include "engine/core/engine.h"

namespace engine {
namespace {
void dump_object(GameObject& o, int depth, std::ostream& out) {
    // Two spaces per level: roots start at depth 1 and get 2, their children 4. Component lines
    // add 4 more.
    std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
    Vec3 p = o.transform().position();
    out << pad << "- \"" << o.name() << "\"" << (o.active_self() ? "" : " (inactive)")
        << (o.tag() != "Untagged" ? " tag=" + o.tag() : "") << " at (" << p.x << ", " << p.y << ", "
        << p.z << ")\n";
    for (auto& c : o.components()) {
        const ClassInfo& info = c->class_info();
        out << pad << "    " << info.name() << (c->enabled() ? "" : " (disabled)");
        // The table is a sorted map, so a component's fields print in name order, whatever order
        // they were registered in.
        for (auto& [name, field] : info.fields())
            out << " " << name << "=" << to_string(field.get(*c));
        out << "\n";
    }
    for (Transform* ch : o.transform().children())
        dump_object(ch->game_object(), depth + 1, out);
}
}  // namespace

void dump_scene(Engine& engine, std::ostream& out) {
    out << "scene \"" << engine.active_scene().name() << "\"\n";
    for (GameObject* r : engine.active_scene().roots())
        dump_object(*r, 1, out);
    if (!engine.kept_scene().roots().empty()) {
        out << "kept across scenes\n";
        for (GameObject* r : engine.kept_scene().roots())
            dump_object(*r, 1, out);
    }
}

}  // namespace engine
