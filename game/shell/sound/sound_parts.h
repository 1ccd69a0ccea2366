#pragma once
// Small steps every sound script shares: pick a random clip of a list, start a source or an
// effect that the scene may have left unset. A gap in the scene is a trace line, never a crash.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/fx/particle_system.h"

namespace game::sound {

// A uniformly chosen entry, or nullptr (with a trace line naming the list) when it is empty.
const std::string* pick(const std::vector<std::string>& clips, std::string_view list_name);
// Entry `index`, or nullptr with a warning line when the list is that short.
const std::string* entry(const std::vector<std::string>& clips, int index,
                         std::string_view list_name);
// Starts the source (restarting it); a trace line when the scene left it unset.
void start(const engine::Ref<engine::AudioSource>& source, std::string_view field);
// Starts the effect; a trace line when the scene left it unset.
void start(const engine::Ref<engine::ParticleSystem>& effect, std::string_view field);

}  // namespace game::sound
