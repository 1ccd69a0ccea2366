#pragma once
// The sound side of the runtime: the clip store, the backend that plays voices, the master
// volume and the sources that are sounding. Sources advance on real (unscaled) time, so a
// sound started while the game is paused at time scale 0 still finishes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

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

// Three kinds of sound, each with its own level on top of the source's volume and the master
// volume: the music, the effects and the spoken voice. The levels come from a function the
// game sets (its saved settings), read once a frame, so a changed level reaches the sounds
// already playing within the frame.
enum class SoundChannel { effects, music, voice };

class AudioChannels {
  public:
    using Levels = std::function<float(SoundChannel)>;
    using Sorter = std::function<SoundChannel(std::string_view clip)>;
    // Unset: every level is 1.
    static void set_levels(Levels levels);
    // Reads the levels now (the audio system does it at the start of each frame).
    static void refresh();
    // The level last read, 0..1.
    static float level(SoundChannel c);
    // Which channel a clip plays on. Unset: by name, "...Music..." is music, a name that starts
    // "Vo" or "vo_" is a voice line, anything else an effect.
    static void set_sorter(Sorter sorter);
    static SoundChannel channel_of(std::string_view clip);
    static SoundChannel channel_by_name(std::string_view clip);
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

    // The voice line started last, and the frame it started in (-1: none yet), so help can
    // say the current prompt again.
    const std::string& last_voice() const { return last_voice_; }
    std::int64_t last_voice_frame() const { return last_voice_frame_; }
    void heard_voice(std::string clip, std::int64_t frame) {
        last_voice_ = std::move(clip);
        last_voice_frame_ = frame;
    }

    // Used by AudioSource.
    void listen(AudioSource& s, NotCopied<bool>& listed) { sources_.add(s, listed); }

  private:
    AudioClipStore clips_;
    std::unique_ptr<AudioBackend> backend_;
    TickList<AudioSource> sources_;
    std::string last_voice_;
    std::int64_t last_voice_frame_ = -1;
};

// The running engine's audio (created on first use).
AudioSystem& audio();

}  // namespace engine
