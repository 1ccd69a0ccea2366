/*
 * Opens an SDL playback device and forwards its callback to the fill function given at
 * construction. A failed open leaves device_ at 0, so ok() is false and locked() still runs its
 * work.
 */
#include "engine/platform/sdl_audio.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/log.h"

namespace engine {

SdlAudio::SdlAudio(Fill fill) : fill_(std::move(fill)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SNACK_WARN("no sound: " << SDL_GetError());
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudio::callback;
    want.userdata = this;
    // The final 0 allows no format changes: SDL converts for the hardware, so the callback gets
    // mono floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        SNACK_WARN("no sound device: " << SDL_GetError());
        return;
    }
    rate_ = have.freq;
    // SDL opens devices paused; rate_ is set before callbacks start.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::callback(void* self, unsigned char* stream, int len) {
    auto* a = static_cast<SdlAudio*>(self);
    int frames = len / static_cast<int>(sizeof(float));
    // Silence first, since fill_ may be empty or return without writing.
    std::memset(stream, 0, static_cast<std::size_t>(len));
    if (a->fill_) a->fill_(reinterpret_cast<float*>(stream), frames);
}

void SdlAudio::locked(const std::function<void()>& fn) {
    if (device_) SDL_LockAudioDevice(device_);
    fn();
    if (device_) SDL_UnlockAudioDevice(device_);
}

}  // namespace engine
