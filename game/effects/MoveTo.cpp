/*
 * Packs its arguments into a hash tween on the given object; with no object it traces and starts
 * nothing.
 */
#include "game/effects/MoveTo.h"

#include "engine/core/log.h"
#include "engine/tween/hash_tween.h"

namespace game {

void MoveTo::Moveto(engine::GameObject* object, float X, float Y, float time, float delaytime,
                    int easingEffect, const std::string& oncompltefunction,
                    engine::GameObject* obj) {
    if (!object) {
        SNACK_TRACE("MoveTo: no object to move");
        return;
    }
    engine::htween::Args args{
        {"x", X}, {"y", Y}, {"time", time}, {"delay", delaytime}, {"easetype", easingEffect}};
    // Without a name there is no completion call and obj is ignored; with a name but no obj, no
    // target is passed.
    if (!oncompltefunction.empty()) {
        args.set("oncomplete", oncompltefunction);
        if (obj) args.set("oncompletetarget", obj);
    }
    engine::htween::move_to(*object, args);
}

}  // namespace game
