#include "engine/platform/sdl_audio_backend.h"

#include <span>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"

namespace engine {

SdlAudioBackend::SdlAudioBackend(std::shared_ptr<SoundBank> bank, const OpenDevice& open)
    : bank_(std::move(bank)) {
    voices_.reserve(64);
    slots_.reserve(64);
    AudioDevice::Fill fill = [this](float* out, int frames) { this->fill(out, frames); };
    device_ = open ? open(std::move(fill)) : std::make_unique<SdlAudio>(std::move(fill));
    device_->locked([&] { rate_ = device_->sample_rate(); });
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing waits for a callback in progress and stops any more, so the voices and the clips
    // they point into are only freed once nothing mixes from them.
    device_.reset();
}

void SdlAudioBackend::fill(float* out, int frames) {
    if (rate_ == 0) return;  // the device started before the backend finished opening it
    mix(voices_, std::span<float>(out, static_cast<std::size_t>(frames)), master_, 1, rate_);
}

int SdlAudioBackend::find(VoiceId id) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].id == id) return static_cast<int>(i);
    return -1;
}

void SdlAudioBackend::apply(std::size_t i) {
    // A paused voice stands still and silent.
    voices_[i].volume = slots_[i].paused ? 0 : slots_[i].volume;
    voices_[i].pitch = slots_[i].paused ? 0 : slots_[i].pitch;
}

VoiceId SdlAudioBackend::start_voice(const AudioClip& clip, float volume, float pitch, bool loop) {
    const Clip* data = speech_ ? speech_->ready(clip.name) : nullptr;
    if (!data) data = &bank_->clip(clip.name);
    VoiceId id = next_++;
    device_->locked([&] {
        // Finished one-shots make room first.
        for (std::size_t i = voices_.size(); i-- > 0;)
            if (!voices_[i].playing) {
                voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
                slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(i));
            }
        voices_.push_back(Voice{data, 0, volume, pitch, loop, true});
        slots_.push_back(Slot{id, volume, pitch, false});
    });
    return id;
}

void SdlAudioBackend::stop_voice(VoiceId voice) {
    device_->locked([&] {
        int i = find(voice);
        if (i >= 0) voices_[static_cast<std::size_t>(i)].playing = false;
    });
}

void SdlAudioBackend::change(VoiceId voice, const std::function<void(Slot&)>& fn) {
    device_->locked([&] {
        int i = find(voice);
        if (i < 0) return;
        fn(slots_[static_cast<std::size_t>(i)]);
        apply(static_cast<std::size_t>(i));
    });
}

void SdlAudioBackend::pause_voice(VoiceId voice, bool paused) {
    change(voice, [&](Slot& s) { s.paused = paused; });
}

void SdlAudioBackend::set_voice_volume(VoiceId voice, float volume) {
    change(voice, [&](Slot& s) { s.volume = volume; });
}

void SdlAudioBackend::set_voice_pitch(VoiceId voice, float pitch) {
    change(voice, [&](Slot& s) { s.pitch = pitch; });
}

void SdlAudioBackend::set_master_volume(float volume) {
    device_->locked([&] { master_ = volume; });
}

void SdlAudioBackend::prepare(const AudioClip& clip) {
    if (speech_) speech_->want(clip.name);
}

void SdlAudioBackend::update() {
    if (!speech_) return;
    // A spoken line lasts as long as it speaks, not as long as the tune it replaces.
    for (const std::string& name : speech_->collect())
        if (const Clip* c = speech_->ready(name)) audio().clips().add(name, c->duration());
}

void register_sound_bank_clips(SoundBank& bank) {
    for (const std::string& name : bank.names())
        audio().clips().add(name, bank.duration(name));
}

}  // namespace engine
