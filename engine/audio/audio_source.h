#pragma once
// A sound player on an object: one clip played with play() (a new play() cuts the old one),
// plus any number of layered one-shots. Volume, pitch and mute changes reach sounding voices
// within the frame. A source whose object is switched off falls silent; one with
// play_on_awake starts its clip each time its object comes on.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/tick_list.h"

namespace engine {

class AudioSource : public Component {
    SNACK_CLASS(AudioSource)
  public:
    std::string clip;
    bool loop = false;
    float volume = 1;  // 0..1
    float pitch = 1;   // playback rate: a clip lasts its length / pitch
    bool mute = false;
    bool play_on_awake = true;

    void play();
    // Stops the clip and every one-shot.
    void stop();
    void pause();
    void unpause();
    // The clip is sounding (false while paused and once a non-looping clip has run out).
    bool is_playing() const { return main_.value.id != 0 && !main_.value.paused; }
    // Seconds into the clip.
    double time() const { return main_.value.position; }
    void play_one_shot(std::string_view clip_name, float volume_scale = 1);
    int one_shots_sounding() const { return static_cast<int>(shots_.value.size()); }

    void on_enable() override;
    void on_disable() override;

    static void describe(ClassBuilder<AudioSource>& b);

  private:
    friend class AudioSystem;
    struct Voice {
        VoiceId id = 0;
        double position = 0;
        double duration = 0;
        float volume_scale = 1;
        int channel = 0;  // the clip's SoundChannel
        float sent_volume = -1;
        float sent_pitch = 0;
        bool paused = false;
    };
    bool tick(double real_dt);
    float effective_volume(const Voice& v) const;
    float effective_pitch() const;
    VoiceId start(const std::string& clip_name, float volume_scale, bool looping, Voice& out);
    // False once the voice is over (and stopped).
    bool advance(Voice& v, double real_dt, bool looping);
    void stop_voice(Voice& v);
    void forget_voices();

    NotCopied<Voice> main_;
    NotCopied<std::vector<Voice>> shots_;
    NotCopied<bool> listed_;
};

}  // namespace engine
