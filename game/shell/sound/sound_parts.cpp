/*
 * Shared helpers for the sound components: pick and entry choose a clip from a list, and the two
 * start functions play a wired source or effect. Missing items are logged under the name the
 * caller gives and then skipped. Callers of pick and entry must handle null.
 */
#include "game/shell/sound/sound_parts.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace game::sound {

// The result points into the caller's list, so it is good only until that list is changed.
const std::string* pick(const std::vector<std::string>& clips, std::string_view list_name) {
    if (clips.empty()) {
        SNACK_TRACE("sound list " << list_name << " is empty; nothing played");
        return nullptr;
    }
    // A list of one has nothing to choose: the game's random numbers are left for the game.
    if (clips.size() == 1) return &clips.front();
    // The upper bound is exclusive: four clips give range(0, 4), so 0 to 3.
    return &clips[static_cast<std::size_t>(
        engine::random().range(0, static_cast<int>(clips.size())))];
}

const std::string* entry(const std::vector<std::string>& clips, int index,
                         std::string_view list_name) {
    // A list of four accepts 0 to 3; -1 and 4 both end here, before anything is indexed.
    if (index < 0 || index >= static_cast<int>(clips.size())) {
        SNACK_WARN("sound list " << list_name << " has no entry " << index << " (it holds "
                                 << clips.size() << "); nothing played");
        return nullptr;
    }
    return &clips[static_cast<std::size_t>(index)];
}

void start(const engine::Ref<engine::AudioSource>& source, std::string_view field) {
    if (!source) {
        SNACK_TRACE("sound source " << field << " is not set; nothing played");
        return;
    }
    source->play();
}

void start(const engine::Ref<engine::ParticleSystem>& effect, std::string_view field) {
    if (!effect) {
        SNACK_TRACE("effect " << field << " is not set; nothing shown");
        return;
    }
    effect->play();
}

}  // namespace game::sound
