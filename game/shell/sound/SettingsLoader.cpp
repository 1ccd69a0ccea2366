#include "game/shell/sound/SettingsLoader.h"

#include "engine/core/log.h"
#include "game/shell/session/saved_keys.h"

namespace game {

engine::Routine SettingsLoader::load() {
    if (coinAudio) coinAudio->volume = 1;
    co_await engine::end_of_frame();
    engine::prefs().set_float(keys::EngineVolume, kEngineVolume);
    // The vehicle controller plays its engine sound on a source of its own object.
    engine::Component* car = engine::runtime().find_component_by_class("CarController");
    auto* engine_sound = car ? car->game_object().get_component<engine::AudioSource>() : nullptr;
    if (!engine_sound) {
        SNACK_TRACE("no vehicle engine sound to set the volume of");
        co_return;
    }
    engine_sound->volume = engine::prefs().get_float(keys::EngineVolume);
}

}  // namespace game
