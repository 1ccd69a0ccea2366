#pragma once
// The sound side of the runtime: the clip store, the backend that plays voices, the master
// volume and the sources that are sounding. Sources advance on real (unscaled) time, so a
// sound started while the game is paused at time scale 0 still finishes.

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"  // the source list needs the whole type
#include "engine/core/module.h"
#include "engine/core/tick_list.h"

namespace engine {

class AudioSource;
class NullAudioBackend;

// The platform's master volume (0..1), program-wide as scripts see it; the main menu's sound
// buttons set it to 0 or 1.
class AudioListener {
  public:
    static float volume();
    static void set_volume(float v);
};

class AudioSystem : public Module {
  public:
    AudioSystem();  // starts with a null backend
    ~AudioSystem() override;

    AudioClipStore& clips() { return clips_; }
    AudioBackend& backend() { return *backend_; }
    // The recording backend when that is what runs (tests, headless), else nullptr.
    NullAudioBackend* recorder() const;
    // Sounding voices are cut; the new backend gets the master volume.
    void set_backend(std::unique_ptr<AudioBackend> backend);

    void on_animate(const Time& t) override;

    // Used by AudioSource.
    void listen(AudioSource& s, NotCopied<bool>& listed) { sources_.add(s, listed); }

  private:
    AudioClipStore clips_;
    std::unique_ptr<AudioBackend> backend_;
    TickList<AudioSource> sources_;
};

// The running engine's audio (created on first use).
AudioSystem& audio();

}  // namespace engine
