/*
 * Keeps two records of each started voice: a log of starts that outlives the voice, and a map of
 * the state of voices still going. Later calls change only the map, and calls for an unknown id do
 * nothing. A single index into the log separates starts already taken from new ones.
 */
#include "engine/audio/null_audio_backend.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {
namespace {
constexpr std::size_t kKeepPlayed = 4096;
}

VoiceId NullAudioBackend::start_voice(const AudioClip& clip, float volume, float pitch, bool loop) {
    VoiceId id = next_++;
    double now = Engine::has_current() ? Engine::current().time().unscaled_time : 0.0;
    if (played_.size() >= kKeepPlayed) {
        // Dropping half at once keeps erasing rare. The index moves along with the entries: 3000
        // becomes 952, while 100 becomes 0 and the untaken starts among those dropped are gone.
        std::size_t drop = kKeepPlayed / 2;
        played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(drop));
        checked_ = checked_ > drop ? checked_ - drop : 0;
    }
    played_.push_back({clip.name, now, volume, pitch, loop, id});
    voices_[id] = {clip.name, volume, pitch, loop, false};
    return id;
}

void NullAudioBackend::pause_voice(VoiceId voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void NullAudioBackend::set_voice_volume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::set_voice_pitch(VoiceId voice, float pitch) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = pitch;
}

std::vector<PlayedSound> NullAudioBackend::take_played() {
    std::vector<PlayedSound> out(played_.begin() + static_cast<std::ptrdiff_t>(checked_),
                                 played_.end());
    checked_ = played_.size();
    return out;
}

bool NullAudioBackend::was_played(std::string_view clip) const {
    // Searches the whole log, so starts already handed out by take_played() count too.
    return std::any_of(played_.begin(), played_.end(),
                       [&](const PlayedSound& p) { return p.clip == clip; });
}

const NullAudioBackend::VoiceState* NullAudioBackend::voice(VoiceId v) const {
    auto it = voices_.find(v);
    // The pointer holds until that voice is stopped; starting other voices does not move map
    // entries.
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
