#pragma once
// Sound output: an SDL audio device whose callback asks the game's mixer for samples.
// Without a sound device (CI, headless) it stays silent and says so once.

#include "engine/platform/audio_device.h"

namespace engine {

class SdlAudio final : public AudioDevice {
  public:
    explicit SdlAudio(Fill fill);
    // Closing waits for a callback that is running, and none runs after it.
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool ok() const override { return device_ != 0; }
    int sample_rate() const override { return rate_; }
    void locked(const std::function<void()>& fn) override;

  private:
    static void callback(void* self, unsigned char* stream, int len);
    Fill fill_;
    unsigned int device_ = 0;
    int rate_ = 44100;
};

}  // namespace engine
