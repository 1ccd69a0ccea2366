#pragma once
// Plays the audio model's voices through the SDL sound device, mixing the synthesised clips
// of the sound bank. The device's thread reads the voices and the bank's clips until the device
// is closed, so the backend shares ownership of the bank and closes the device first of all.

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/media/mixer.h"
#include "engine/media/sound_bank.h"
#include "engine/platform/sdl_audio.h"
#include "engine/speech/speech.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
  public:
    // Opens the device with `open` (the SDL device when none is given).
    using OpenDevice = std::function<std::unique_ptr<AudioDevice>(AudioDevice::Fill)>;
    explicit SdlAudioBackend(std::shared_ptr<SoundBank> bank, const OpenDevice& open = {});
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    bool ok() const { return device_ && device_->ok(); }
    // Voice lines with words are spoken by `speech` once it has made them (a tune until then);
    // each clip's length in the audio model follows.
    void speak_with(std::unique_ptr<Speech> speech) { speech_ = std::move(speech); }

    VoiceId start_voice(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void stop_voice(VoiceId voice) override;
    void pause_voice(VoiceId voice, bool paused) override;
    void set_voice_volume(VoiceId voice, float volume) override;
    void set_voice_pitch(VoiceId voice, float pitch) override;
    void set_master_volume(float volume) override;
    void prepare(const AudioClip& clip) override;
    void update() override;

  private:
    struct Slot {
        VoiceId id;
        float volume, pitch;
        bool paused;
    };
    void fill(float* out, int frames);
    int find(VoiceId id) const;
    void apply(std::size_t i);
    // Changes one voice's settings under the device lock; unknown voices are ignored.
    void change(VoiceId voice, const std::function<void(Slot&)>& fn);

    std::shared_ptr<SoundBank> bank_;
    std::unique_ptr<Speech> speech_;  // its clips are mixed from: kept until the device closes
    // Guarded by the device lock: the callback reads them.
    std::vector<Voice> voices_;
    std::vector<Slot> slots_;
    float master_ = 1;
    int rate_ = 0;  // 0 until the device is open: its callback may run before open returns
    VoiceId next_ = 1;
    // Last, so that even without the destructor's explicit close it goes first.
    std::unique_ptr<AudioDevice> device_;
};

// Registers every clip of the sound bank (name and length) with the audio model.
void register_sound_bank_clips(SoundBank& bank);

}  // namespace engine
