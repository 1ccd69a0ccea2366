/*
 * Sums the playing voices into an interleaved float buffer and converts float samples to 16-bit.
 * mix() clears the buffer, skips or ends voices that cannot sound, lets add_voice() resample and
 * add each remaining one, then applies the master volume and clips. Each voice's position carries
 * over between calls, so consecutive buffers join up.
 */
#include "engine/media/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void add_voice(Voice& v, std::span<float> out, int channels, int output_rate) {
    const std::vector<float>& s = v.clip->samples;
    const auto n = static_cast<double>(s.size());
    // Clip samples advanced per output frame: pitch 2 on a 22050 Hz clip with 44100 Hz output
    // gives 2 * 22050 / 44100 = 1.
    const double step = v.pitch * static_cast<double>(v.clip->sample_rate) / output_rate;
    const float gain = v.volume > 0 ? v.volume : 0.0f;  // also turns NaN into silence
    const std::size_t frames = out.size() / static_cast<std::size_t>(channels);
    double pos = v.position;
    for (std::size_t f = 0; f < frames; ++f) {
        if (pos >= n) {
            if (!v.loop) {
                v.playing = false;
                break;
            }
            pos = std::fmod(pos, n);
        }
        auto i = static_cast<std::size_t>(pos);
        auto frac = static_cast<float>(pos - static_cast<double>(i));
        // Past the last sample a loop blends towards its first, and a one-shot towards silence.
        float next = i + 1 < s.size() ? s[i + 1] : (v.loop ? s[0] : 0.0f);
        float value = (s[i] + (next - s[i]) * frac) * gain;
        for (int c = 0; c < channels; ++c)
            out[f * channels + c] += value;
        pos += step;
    }
    // The last step may pass the end just as the buffer fills, so the wrap or stop is settled
    // before the position is stored.
    if (pos >= n) {
        if (v.loop)
            pos = std::fmod(pos, n);
        else
            v.playing = false;
    }
    v.position = pos;
}

}  // namespace

void mix(std::span<Voice> voices, std::span<float> out, float master_volume, int channels,
         int output_rate) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (channels < 1 || output_rate <= 0) return;
    for (Voice& v : voices) {
        if (!v.playing || !v.clip || v.clip->samples.empty() || v.clip->sample_rate <= 0) continue;
        if (!(v.pitch > 0) || !std::isfinite(v.pitch)) continue;
        if (!(v.position >= 0)) v.position = 0;  // negative or NaN starts from the top
        if (!v.loop && v.position >= static_cast<double>(v.clip->samples.size())) {
            v.playing = false;
            continue;
        }
        add_voice(v, out, channels, output_rate);
    }
    const float master = master_volume > 0 ? master_volume : 0.0f;
    for (float& x : out)
        x = std::clamp(x * master, -1.0f, 1.0f);
}

void to_int16(std::span<const float> in, std::span<std::int16_t> out) {
    std::size_t n = std::min(in.size(), out.size());
    // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767, and 0.5 rounds to
    // 16384.
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(in[i], -1.0f, 1.0f) * 32767.0f));
}

}  // namespace engine
