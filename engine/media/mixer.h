#pragma once
// Mixing the playing sounds into one output buffer. The audio device's callback calls mix()
// with the voices it holds; nothing here knows about the device.

#include <cstdint>
#include <span>

#include "engine/media/synth.h"

namespace engine {

struct Voice {
    const Clip* clip = nullptr;
    double position = 0;  // in the clip's samples; advanced by mix()
    float volume = 1;
    // Playback rate: 2 plays twice as fast and an octave higher. 0 or less holds the voice
    // silent where it is.
    float pitch = 1;
    bool loop = false;
    bool playing = true;  // mix() clears it when a one-shot voice reaches its end
};

// Overwrites `out` with the sum of the playing voices times the master volume, clipped to
// [-1, 1]. `out` holds frames of `channels` interleaved samples, each channel the same sound;
// clips are resampled (linearly) from their own rate to `output_rate`.
void mix(std::span<Voice> voices, std::span<float> out, float master_volume, int channels = 1,
         int output_rate = kSampleRate);

// Float samples to signed 16-bit.
void to_int16(std::span<const float> in, std::span<std::int16_t> out);

}  // namespace engine
