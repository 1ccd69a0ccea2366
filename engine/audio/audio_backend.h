#pragma once
// What plays the sound. The model decides when a voice starts and ends (it tracks each clip's
// length itself), so a backend only has to start, stop and adjust voices; stopping a voice that
// has already finished on its own must be harmless.

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

using VoiceId = std::uint64_t;  // 0 is no voice

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // volume 0..1 (before the master volume), pitch is the playback rate.
    virtual VoiceId start_voice(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void stop_voice(VoiceId voice) = 0;
    virtual void pause_voice(VoiceId voice, bool paused) = 0;
    virtual void set_voice_volume(VoiceId voice, float volume) = 0;
    virtual void set_voice_pitch(VoiceId voice, float pitch) = 0;
    virtual void set_master_volume(float volume) = 0;
    // A clip a source is about to play (it came on with that clip): a backend that makes its
    // sounds lazily can start on it now.
    virtual void prepare(const AudioClip& /*clip*/) {}
    // Once a frame, on the game's thread, before the sources advance.
    virtual void update() {}
};

}  // namespace engine
