#pragma once
// Sounds made from short text descriptions instead of recorded files. A description is a
// list of segments separated by ';', played one after another:
//
//   tone FREQ DUR [WAVE]          a steady note (Hz, seconds)
//   sweep FROM TO DUR [WAVE]      a glide between two frequencies
//   noise DUR [CUTOFF [CUTOFF2]]  hiss, optionally low-passed (the cutoff may glide)
//   rest DUR                      silence
//   melody NOTE... DUR [WAVE]     notes such as C5 F#4 Bb3 ("_" is a pause), DUR each
//
// WAVE is sine (default), square, triangle or saw. Any sounding segment may add vol=V (0..1,
// default 0.5), attack=S and decay=S (linear fade in at the start and out at the end of each
// note). A segment written "+ tone ..." starts together with the one before it instead of
// after it, so layers can be stacked. Output is mono float PCM at 44,100 Hz. Noise comes from
// a fixed seed, so the same description always gives the same samples.
// An unknown word or a bad number skips that segment with a warning line.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 44100;

struct Clip {
    std::string name;
    std::vector<float> samples;  // mono, each in [-1, 1]
    int sample_rate = kSampleRate;

    double duration() const {
        return sample_rate > 0 ? static_cast<double>(samples.size()) / sample_rate : 0.0;
    }
    bool empty() const { return samples.empty(); }
};

// Renders a description; `name` labels warning lines and the clip.
Clip synthesize(std::string_view description, std::string_view name = {});
// The short blip played in place of a sound that has no usable description.
Clip default_blip(std::string_view name = {});
// How long a description plays, without rendering it (0 when nothing in it is playable).
double described_seconds(std::string_view description);

}  // namespace engine
