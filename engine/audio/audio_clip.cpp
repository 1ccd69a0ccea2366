/*
 * Keeps clips in a map by name, where adding a name again replaces its clip, and remembers which
 * unknown names were already warned about.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void AudioClipStore::add(std::string name, double duration, std::uint64_t id) {
    // Written as a negation so that NaN, which fails every comparison, is caught along with
    // negative lengths.
    if (!(duration >= 0)) {
        SNACK_WARN("audio clip '" << name << "': bad length " << duration << ", taken as 0");
        duration = 0;
    }
    // Copies name first, since the next line moves it into the key.
    AudioClip c{name, duration, id};
    clips_.insert_or_assign(std::move(name), std::move(c));
}

const AudioClip* AudioClipStore::find(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return &it->second;
    if (warned_.emplace(name).second) SNACK_WARN("audio: no clip named '" << name << "'");
    return nullptr;
}

void AudioClipStore::clear() {
    clips_.clear();
    warned_.clear();
}

}  // namespace engine
