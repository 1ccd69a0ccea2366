#pragma once
// Sound output: an SDL audio device whose callback asks the game's mixer for samples.
// Without a sound device (CI, headless) it stays silent and says so once.

#include <functional>

namespace engine {

class SdlAudio {
  public:
    // fill(out, frames): write `frames` mono float samples at sample_rate().
    using Fill = std::function<void(float* out, int frames)>;

    explicit SdlAudio(Fill fill);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool ok() const { return device_ != 0; }
    int sample_rate() const { return rate_; }
    // Runs fn while the audio callback cannot run (for changing what plays).
    void locked(const std::function<void()>& fn);

  private:
    static void callback(void* self, unsigned char* stream, int len);
    Fill fill_;
    unsigned int device_ = 0;
    int rate_ = 44100;
};

}  // namespace engine
