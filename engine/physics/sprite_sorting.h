#pragma once
// Lets pointer hits on colliders sort by the sprite (or text mesh) drawn on the same object,
// so the frontmost picture under the finger is the one pressed.

namespace engine {
void use_sprite_sorting_for_pointer_hits();
}
