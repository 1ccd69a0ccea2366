#pragma once
// Small steps the patty stations repeat: showing hints, switching a piece's box on or off,
// playing a source, asking the sound manager for a cheer, matching a drop by names, sliding the
// Next button in, and the little hop a piece makes where it lands. Missing objects are skipped.

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Collider2D;
}

namespace game::station {

void show(engine::GameObject* o, bool on);
// Enables or disables every 2D collider on the object.
void set_box(engine::GameObject* o, bool on);
bool box_on(const engine::GameObject* o);
void set_sprite(engine::GameObject* o, bool on);
void play(engine::AudioSource* a);
void stop(engine::AudioSource* a);
// A sound-and-effect operation of the kitchen's sound manager, by name; none in the scene is
// a trace line.
void cheer(std::string_view operation, std::optional<int> arg = std::nullopt);
// A drop counts only when this piece has its expected name and lands on the expected zone.
bool dropped_on(const engine::Component& self, const std::string& own_name,
                const engine::Collider2D& other, const std::string& zone_name);
// The Next button to anchored x = -30 with an out-bounce.
void slide_in(engine::RectTransform* next, float seconds);
void slide_in(engine::GameObject* next, float seconds);
// Switches a piece's toolkit button or animator on or off (a trace line when it has none).
void enable_button(engine::GameObject* o, bool on);
void enable_animator(engine::GameObject* o, bool on);
// One hop of `height` ending at the piece's world position taken as a local position (for a
// piece at the top of the scene, a hop on the spot).
void hop(engine::Transform& t, float height, float seconds);
// The Next button's anchored x, for checks (0 without one).
float anchored_x(const engine::RectTransform* next);

}  // namespace game::station
