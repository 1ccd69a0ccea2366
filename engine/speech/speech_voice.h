#pragma once
// A speech synthesiser turning words into samples. Only one thread at a time speaks with a
// voice (the speech worker's), so a voice needs no locking of its own.

#include <memory>
#include <string>
#include <string_view>

#include "engine/media/synth.h"

namespace engine {

class SpeechVoice {
  public:
    virtual ~SpeechVoice() = default;
    // Names the voice in the cache key: a new voice speaks every line again.
    virtual std::string id() const = 0;
    // The words spoken into `out` (mono samples in [-1, 1] and their rate); false when the
    // voice cannot speak.
    virtual bool speak(std::string_view words, Clip& out) = 0;
};

// flite's US English voice "slt". Debian ships two synthesisers that run offline on a small
// device: espeak-ng, a formant synthesiser (tiny and quick, many languages, but a buzzing,
// robotic sound), and flite, whose slt voice is built from one woman's recorded speech and
// sounds far more like a person. A child who cannot read has only the voice to go by, and
// prompts are a handful of short words made once and cached, so the natural voice is worth
// flite's slower synthesis (about a tenth of a second a line).
std::unique_ptr<SpeechVoice> make_flite_voice();

}  // namespace engine
