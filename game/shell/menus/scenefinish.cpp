/*
 * Slides "next" to kNextAt in one second and starts both voices in the same call, passing over a
 * voice whose object or audio source is absent.
 */
#include "game/shell/menus/scenefinish.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/hash_tween.h"

namespace game {

void scenefinish::endscene() {
    engine::htween::move_to(
        engine::find("next"),
        {{"x", kNextAt.x}, {"y", kNextAt.y}, {"time", 1.0}, {"easetype", "easeOutBounce"}});
    for (const char* voice : {"task5", "task4"}) {
        engine::GameObject* o = engine::find(voice);
        if (auto* src = o ? o->get_component<engine::AudioSource>() : nullptr) src->play();
    }
}

}  // namespace game
