/*
 * Makes buttons pulse with scale tweens and restarts grid animations, both driven by being
 * enabled. The pulse runs in two stages, the first handing over to the second by method name. Code
 * elsewhere ends a pulse by disabling the component and stopping the object's tweens, and enabling
 * it again begins from the first stage.
 */
#include "game/kitchen/topping/Jelly_Effect_Topping_Items.h"

#include "engine/fx/animator.h"
#include "engine/tween/hash_tween.h"

namespace game {

void Jelly_Effect_Topping_Items::on_enable() {
    engine::htween::scale_to(game_object(), {{"x", Scale_1},
                                             {"y", Scale_1},
                                             {"time", 0.15},
                                             {"easetype", "easeOutElastic"},
                                             {"looptype", "pingPong"},
                                             {"oncomplete", "scaleeffect"}});
}

void Jelly_Effect_Topping_Items::scaleeffect() {
    // Names no follow-up, so this stage is the last: with the default Scale_2 it swings to 1.05,
    // half the swell of the first stage's 1.1.
    engine::htween::scale_to(game_object(), {{"x", Scale_2},
                                             {"y", Scale_2},
                                             {"time", 0.5},
                                             {"easetype", "easeOutElastic"},
                                             {"looptype", "pingPong"}});
}

void Jelly_Effect_Topping_Items::describe(engine::ClassBuilder<Jelly_Effect_Topping_Items>& b) {
    b.method("scaleeffect", &Jelly_Effect_Topping_Items::scaleeffect)
        .field("Scale_1", &Jelly_Effect_Topping_Items::Scale_1)
        .field("Scale_2", &Jelly_Effect_Topping_Items::Scale_2);
}

void Topping_Grid_Anim_False::on_enable() {
    if (auto* a = game_object().get_component<engine::Animator>()) {
        a->set_enabled(true);
        // Enabling alone does not rewind an animator that Stop_Anim froze part way; the rebind
        // takes it back to its starting state.
        a->rebind();
    }
}

void Topping_Grid_Anim_False::Stop_Anim() {
    if (auto* a = game_object().get_component<engine::Animator>()) a->set_enabled(false);
}

}  // namespace game
