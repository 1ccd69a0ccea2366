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
// A silent-until-asked sound object, for SoundHalper.
engine::AudioSource& add_sound_object(engine::Scene& s, const std::string& name,
                                      const std::string& clip, float pitch = 1,
                                      engine::Transform* parent = nullptr);
// "SoundHalper" with the giggles "laugh1" .. "laugh20" under it.
SoundHalper& add_sound_helper(engine::Scene& s);

}  // namespace game::kit
