#pragma once
// A backend that plays nothing and writes down what it was asked to play, with the real time
// of each start, so tests and scenario expectations can ask "was X played since the last check".

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

struct PlayedSound {
    std::string clip;
    double time = 0;  // real seconds since the engine started
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    VoiceId voice = 0;
};

class NullAudioBackend final : public AudioBackend {
  public:
    VoiceId start_voice(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void stop_voice(VoiceId voice) override { voices_.erase(voice); }
    void pause_voice(VoiceId voice, bool paused) override;
    void set_voice_volume(VoiceId voice, float volume) override;
    void set_voice_pitch(VoiceId voice, float pitch) override;
    void set_master_volume(float volume) override { master_ = volume; }

    // Every start still in the record (the oldest are dropped past a few thousand).
    const std::vector<PlayedSound>& played() const { return played_; }
    // Starts since the previous call; the next call reports only newer ones.
    std::vector<PlayedSound> take_played();
    bool was_played(std::string_view clip) const;

    struct VoiceState {
        std::string clip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };
    // Voices started and not stopped.
    const std::map<VoiceId, VoiceState>& voices() const { return voices_; }
    const VoiceState* voice(VoiceId v) const;
    float master_volume() const { return master_; }

  private:
    std::vector<PlayedSound> played_;
    std::size_t checked_ = 0;  // played_[0, checked_) were already taken
    std::map<VoiceId, VoiceState> voices_;
    VoiceId next_ = 1;
    float master_ = 1;
};

}  // namespace engine
