#pragma once
// Pieces the kitchen station scenes are built from: a draggable piece (sprite, box and the
// kinematic body that lets it touch drop zones), a drop zone, a bobbing hint hand, a quiet
// sound source and the Next button that waits off-screen to the right.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "game/scenes/kit/scene_kit.h"

namespace game::parts {

engine::GameObject& piece(engine::Scene& s, const std::string& name, const std::string& sprite,
                          engine::Vec3 at, engine::Vec2 box, int order,
                          engine::Transform* parent = nullptr);
// An invisible trigger box the pieces are dropped on.
engine::GameObject& zone(engine::Scene& s, const std::string& name, engine::Vec3 at,
                         engine::Vec2 size);
// A pointing hand that bobs up and down while shown.
engine::GameObject& hint(engine::Scene& s, const std::string& name, engine::Vec3 at, bool shown);
engine::AudioSource& source(engine::GameObject& o, const std::string& clip, bool loop = false);
// The Next button on `canvas`, loading `scene`; its right edge sits at anchored x 260 until
// the station slides it in.
engine::RectTransform& next_button(engine::Scene& s, engine::Canvas& canvas,
                                   const std::string& scene);

}  // namespace game::parts
