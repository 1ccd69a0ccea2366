/*
 * Restarts the animator of Anim_Obj on enable and leaves a timed call by name to disable it;
 * without an animator it only traces.
 */
#include "game/effects/Anim_Script.h"

#include "engine/core/log.h"
#include "engine/fx/animator.h"

namespace game {

namespace {
engine::Animator* animator_of(engine::GameObject* o) {
    return o ? o->get_component<engine::Animator>() : nullptr;
}
}  // namespace

void Anim_Script::on_enable() {
    auto* a = animator_of(Anim_Obj.get());
    if (!a) {
        SNACK_TRACE("Anim_Script on '" << name() << "' has no animator to run");
        return;
    }
    // Stop_Anim left it disabled after the previous run.
    a->set_enabled(true);
    a->restart();
    invoke("Stop_Anim", kPlaySeconds);
}

void Anim_Script::Stop_Anim() {
    if (auto* a = animator_of(Anim_Obj.get())) a->set_enabled(false);
}

}  // namespace game
