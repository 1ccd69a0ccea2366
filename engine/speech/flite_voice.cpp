/*
 * Turns words into a Clip with the flite library. The constructor loads the voice, and speak() has
 * flite make 16-bit samples, then copies them into the clip as floats scaled to a common peak. The
 * voice pointer is the only state kept between calls.
 */
#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "engine/speech/speech_voice.h"

extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_slt(const char* voxdir);
}

namespace engine {
namespace {

// The loudest sample of a spoken line: the tunes it stands beside peak at about half.
constexpr float kPeak = 0.7f;

class FliteVoice final : public SpeechVoice {
  public:
    FliteVoice() {
        // flite's lexicon and voice are loaded once for the program.
        static std::once_flag once;
        static cst_voice* voice = nullptr;
        // Concurrent constructors wait here until the load is finished, so none copies a half-set
        // pointer.
        std::call_once(once, [] {
            flite_init();
            voice = register_cmu_us_slt(nullptr);
        });
        voice_ = voice;
    }
    std::string id() const override { return "flite-cmu_us_slt"; }
    bool speak(std::string_view words, Clip& out) override {
        if (!voice_ || words.empty()) return false;
        std::string text(words);
        cst_wave* w = flite_text_to_wave(text.c_str(), voice_);
        if (!w) return false;
        // Cleared first, so a wave that is empty, not mono or without a rate makes the call return
        // false.
        out.samples.clear();
        if (w->num_samples > 0 && w->num_channels == 1 && w->sample_rate > 0) {
            out.sample_rate = w->sample_rate;
            out.samples.resize(static_cast<std::size_t>(w->num_samples));
            // Starts at 1 so that a silent wave does not divide by zero below.
            int loudest = 1;
            for (int i = 0; i < w->num_samples; ++i)
                loudest = std::max(loudest, std::abs(static_cast<int>(w->samples[i])));
            // A loudest sample of 14000 gives k = 0.7 / 14000 = 0.00005, so a sample of -7000
            // becomes -0.35.
            float k = kPeak / static_cast<float>(loudest);
            for (int i = 0; i < w->num_samples; ++i)
                out.samples[static_cast<std::size_t>(i)] = static_cast<float>(w->samples[i]) * k;
        }
        delete_wave(w);
        return !out.samples.empty();
    }

  private:
    cst_voice* voice_ = nullptr;
};

}  // namespace

std::unique_ptr<SpeechVoice> make_flite_voice() {
    return std::make_unique<FliteVoice>();
}

}  // namespace engine
