/*
 * Gives the start-up scripts a delayed scene load, a load through a panel and a comparable screen
 * ratio.
 */
#include "game/shell/start/scene_flow.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace game {

// The name is taken by value because the routine outlives the call that created it.
engine::Routine load_scene_after(double seconds, std::string scene) {
    co_await engine::wait(seconds);
    engine::runtime().load_scene(scene);
}

bool load_through_panel(engine::GameObject* panel, const std::string& scene, const char* who) {
    engine::Engine& e = engine::runtime();
    if (!e.has_scene(scene)) {
        SNACK_ERROR(who << ": scene '" << scene << "' is not built yet; staying here");
        return false;
    }
    engine::Component* handler =
        panel ? panel->get_component_by_class("LoadingHandeler_Zr") : nullptr;
    // The panel script is reached by class and field name, so renaming either sends every load
    // down the direct path.
    const engine::FieldInfo* name =
        handler ? handler->class_info().find_field("sceneName") : nullptr;
    if (!handler || !name) {
        SNACK_WARN(who << ": no loading panel; loading '" << scene << "' directly");
        return e.load_scene(scene);
    }
    panel->set_active(true);
    // Set before the script is enabled, because its start reads the name to begin loading.
    name->set(*handler, engine::Value{scene});
    handler->set_enabled(true);
    return true;
}

double rounded_aspect(int width, int height) {
    // Avoids dividing by zero.
    if (height <= 0) return 1;
    // The ratio is taken in single precision first, as the screen reports it.
    float ratio = static_cast<float>(width) / static_cast<float>(height);
    // For example 1920x1080 gives 177.78, rounded to 178, so 1.78.
    return std::nearbyint(static_cast<double>(ratio) * 100.0) / 100.0;
}

}  // namespace game
