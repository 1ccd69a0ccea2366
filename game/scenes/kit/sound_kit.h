#pragma once
// Puts the sound service into a scene: the kitchen's sound manager with its source, every clip
// list and the celebration bursts; the effect player "Sound_Manager"; sound objects found by
// name. Every clip named here has a description in assets/sounds/shell.txt (or sounds.txt).

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "game/shell/sound/SoundHalper.h"
#include "game/shell/sound/SoundManager_Own_Kv.h"
#include "game/shell/sound/Sound_Effect.h"

namespace game::kit {

// The object "SoundManager_Own_Kv" with its controller source and one child burst per effect
// (named after the effect's field, at a spot that suits it on a 10-unit-high view).
SoundManager_Own_Kv& add_sound_manager(engine::Scene& s);
// The object "Sound_Manager" carrying the effect player and its source.
Sound_Effect& add_sound_effect(engine::Scene& s);
struct SoundDef {
    std::string name{};  // the sound object's name (unused when it goes `on` an object)
    std::string clip{};
    engine::GameObject* on = nullptr;     // put the source on this object instead of a new one
    engine::Transform* parent = nullptr;  // where a new sound object hangs
    float pitch = 1;
    bool loop = false;
    // The object starts hidden and plays when a step switches it on; otherwise it is
    // silent until asked.
    bool on_activation = false;
};
// A sound source, quiet until played (or until its object is switched on).
engine::AudioSource& sound(engine::Scene& s, const SoundDef& d);
// "SoundHalper" with the giggles "laugh1" .. "laugh20" under it.
SoundHalper& add_sound_helper(engine::Scene& s);

}  // namespace game::kit
