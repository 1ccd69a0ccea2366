#pragma once
// Pieces the three meat station scenes share: the kitchen backdrop with its sound manager,
// the order card in the corner, sound objects, hint hands and the Next button waiting off
// the right edge.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"

namespace game::meat {

// Camera, kitchen wall and counter, the sound manager; returns the overlay canvas.
engine::Canvas& kitchen(engine::Scene& s);
// The order card on the kept order manager; made there (from the recorded order) when the
// order scene gave it none. Null when no order was taken.
void ensure_order_card();
// A sound object: silent until switched on (when `on_activation`), or played when asked.
engine::AudioSource& sound(engine::Scene& s, const std::string& name, const std::string& clip,
                           bool on_activation, bool loop = false);
// A hint hand pointing at `at`, hidden unless `shown`.
engine::GameObject& hint(engine::Scene& s, const std::string& name, engine::Vec3 at, bool shown);
// The Next button off the right edge, heading for `scene`.
engine::GameObject& next_button(engine::Scene& s, engine::Canvas& ui, const std::string& scene);

}  // namespace game::meat
