/*
 * Checks the path of a sound from text to output samples. The synthesiser turns a description into
 * a clip, the sound bank maps names to descriptions and hands out their clips, and the mixer adds
 * playing voices into a buffer that is then converted to 16-bit samples. Clips are judged by
 * measurable properties such as length, peak and number of cycles. Bad input should leave a
 * warning and a usable result, so several tests open a log capture before the calls whose messages
 * they count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/media/mixer.h"
#include "engine/media/sound_bank.h"
#include "engine/media/synth.h"

namespace engine {
namespace {

// Counts the warnings in the captured text. Stepping one character past each match keeps find from
// returning the same one again.
int warnings(const log::Capture& cap) {
    int n = 0;
    for (std::size_t at = 0; (at = cap.text().find("warning: ", at)) != std::string::npos; ++at)
        ++n;
    return n;
}

// Largest absolute sample in the range from (included) to to (excluded). The end is cut to the
// clip's size, so the defaults cover the whole clip, and an empty range gives 0.
float peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float m = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i)
        m = std::max(m, std::fabs(s[i]));
    return m;
}

// Counts steps from below zero to zero or above, one for each cycle of a plain wave. The end is
// not cut to the size here, so to must not exceed the number of samples.
int upward_crossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

TEST(MediaSynth, SegmentsFollowEachOtherOrLayer) {
    struct Case {
        const char* text;
        double seconds;
    };
    // Segments split by semicolons add their lengths: 0.2 + 0.3 + 0.1 + 0.05 + 3 * 0.12 = 1.01. A
    // plus sign starts a segment together with the one before it, and the next plain segment waits
    // for the longer of the two, so 0.4 + 0.1 = 0.5. Melody lengths are per note, and an
    // underscore takes up a note's time.
    const Case cases[] = {
        {"tone 440 0.2", 0.2},
        {"tone 440 0.2 square; sweep 300 900 0.3 sine; noise 0.1; rest 0.05; "
         "melody C5 E5 G5 0.12 triangle",
         1.01},
        {"rest 0.1; tone 440 0.1", 0.2},
        {"tone 440 0.5; + noise 0.2", 0.5},
        {"tone 440 0.2; + tone 660 0.4", 0.4},
        {"tone 440 0.2; + tone 660 0.4; tone 880 0.1", 0.5},
        {"melody C5 _ _ G5 0.25", 1.0},
        {"  tone 440 0.1 ;; vol=0.2 ", 0.1},
    };
    for (const auto& c : cases) {
        log::Capture cap;
        Clip clip = synthesize(c.text, "t");
        EXPECT_NEAR(clip.duration(), c.seconds, 1.0 / kSampleRate) << c.text;
        EXPECT_GT(peak(clip.samples), 0.05f) << c.text;
        EXPECT_LE(peak(clip.samples), 1.0f) << c.text;
        // A leading rest stays silent.
        if (std::string(c.text).starts_with("rest")) {
            // A tenth of the sample rate is 0.1 s of samples, exactly the length of the rest.
            EXPECT_EQ(peak(clip.samples, 0, kSampleRate / 10), 0.0f);
        }
    }
}

TEST(MediaSynth, BadSegmentsAreSkippedWithAWarning) {
    struct Case {
        const char* text;
        double seconds;  // what is left
        const char* said;
    };
    // A bad segment is dropped whole while its neighbours are kept: the unknown H5 also removes
    // the C5 before it and leaves the 0.1 s tone. At the length limit, the first two rests fill
    // 120 s and the third is the one refused.
    const Case cases[] = {
        {"tone 440 0.2; tonee 440 0.2", 0.2, "unknown word \"tonee\""},
        {"tone 4x0 0.2; rest 0.1", 0.1, "bad number \"4x0\""},
        {"tone 440 0.2 wobble=3", 0, "unknown word \"wobble\""},
        {"tone 440 0.2 vol=loud", 0, "bad number"},
        {"melody C5 H5 0.1; tone 300 0.1", 0.1, "unknown note \"H5\""},
        {"tone 440 -1", 0, "duration out of range"},
        {"tone 440", 0, "wrong number of values"},
        {"sweep 0 900 0.3", 0, "frequency out of range"},
        {"noise 0.2 sine", 0, "unknown word \"sine\""},
        {"tone 440 100000", 0, "duration out of range"},
        {"+", 0, "nothing after"},
        {"rest 60; rest 60; rest 1", 120, "longer than 120 s"},
    };
    for (const auto& c : cases) {
        log::Capture cap;
        Clip clip = synthesize(c.text, "Snd");
        EXPECT_NEAR(clip.duration(), c.seconds, 1.0 / kSampleRate) << c.text;
        // Exactly one warning per case, so a single mistake does not set off a string of follow-up
        // messages.
        EXPECT_EQ(warnings(cap), 1) << c.text << "\n" << cap.text();
        EXPECT_TRUE(cap.contains(c.said)) << cap.text();
        EXPECT_TRUE(cap.contains("sound \"Snd\"")) << cap.text();
    }
}

TEST(MediaSynth, DeterministicPitchAndVolume) {
    const char* text = "noise 0.2 2000; tone 440 0.2 saw; sweep 200 800 0.2 square";
    Clip a = synthesize(text), b = synthesize(text);
    // Synthesis has to be repeatable, noise included: the same text must give identical samples.
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_GT(peak(a.samples, 0, kSampleRate / 5), 0.01f);  // the noise is not silence

    // Two half-second notes an octave apart: 220 and 440 cycles a second.
    Clip m = synthesize("melody A4 A5 0.5 sine attack=0 decay=0");
    std::size_t half = kSampleRate / 2;
    // A4 is 440 Hz, so its half second holds 220 cycles, and A5 at 880 Hz holds 440. The tolerance
    // of 2 allows for cycles cut off at the edges.
    EXPECT_NEAR(upward_crossings(m.samples, 0, half), 220, 2);
    EXPECT_NEAR(upward_crossings(m.samples, half, 2 * half), 440, 2);

    // With attack and decay at 0 the square wave sits at plus or minus the volume from the first
    // sample to the last.
    Clip loud = synthesize("tone 440 0.5 square vol=0.3 attack=0 decay=0");
    EXPECT_NEAR(peak(loud.samples), 0.3f, 1e-6f);
    EXPECT_NEAR(std::fabs(loud.samples.back()), 0.3f, 1e-6f);  // no fade: it can loop

    // The envelope starts silent and reaches full volume after the attack.
    Clip soft = synthesize("tone 440 0.5 square vol=0.5 attack=0.1 decay=0.1");
    EXPECT_LT(std::fabs(soft.samples[0]), 0.01f);
    // A quarter of the rate is the sample at 0.25 s, after the attack ends at 0.1 s and before the
    // decay begins near 0.4 s.
    EXPECT_NEAR(std::fabs(soft.samples[kSampleRate / 4]), 0.5f, 1e-3f);
    EXPECT_LT(std::fabs(soft.samples.back()), 0.01f);
}

TEST(MediaSoundBank, StarterSoundsLoadCleanly) {
    log::Capture cap;
    SoundBank bank;
    ASSERT_TRUE(bank.load_file(SoundBank::default_file()));
    for (const char* name :
         {"ClickSound", "CountCoinSnd1", "CountCoinSnd", "COINSOUND", "DropCoinSnd",
          "CoinBarParticle", "Win", "Pop", "Whoosh", "Ding", "Engine", "Grind", "BgMusic"}) {
        SCOPED_TRACE(name);
        // This must come before the call to clip, which answers an unknown name with the blip, so
        // a missing sound could otherwise pass for a real one.
        ASSERT_TRUE(bank.has(name));
        const Clip& c = bank.clip(name);
        EXPECT_GT(c.duration(), 0.02);
        EXPECT_GT(peak(c.samples), 0.05f);
    }
    EXPECT_NEAR(bank.clip("BgMusic").duration(), 8.0, 0.01);
    EXPECT_LT(bank.clip("ClickSound").duration(), 0.1);
    EXPECT_EQ(warnings(cap), 0) << cap.text();
}

TEST(MediaSoundBank, UnknownNamesAndBadLinesWarnOnce) {
    SoundBank bank;
    log::Capture cap;
    // Comment and blank lines count in the numbering, which puts the line without a colon at 4 and
    // the one without a name at 5.
    bank.load_text("Beep: tone 500 0.1\n# a comment\n\nno colon here\n: nameless\n", "test.txt");
    EXPECT_TRUE(cap.contains("test.txt:4"));
    EXPECT_TRUE(cap.contains("test.txt:5"));
    EXPECT_EQ(bank.names(), std::vector<std::string>{"Beep"});
    cap.clear();

    Clip blip = default_blip();
    for (const char* name : {"Missing", "Missing", ""}) {
        const Clip& c = bank.clip(name);
        EXPECT_EQ(c.samples, blip.samples);
    }
    // The second request for "Missing" adds no warning, so three lookups give two. A sound
    // requested every frame therefore does not flood the log.
    EXPECT_EQ(warnings(cap), 2) << cap.text();
    EXPECT_TRUE(cap.contains("unknown sound \"Missing\""));

    // A description with nothing playable also falls back to the blip.
    bank.define("Silly", "bloop 3");
    EXPECT_EQ(bank.clip("Silly").samples, blip.samples);
    // Redefining replaces the synthesised clip.
    bank.define("Beep", "tone 500 0.3");
    EXPECT_NEAR(bank.clip("Beep").duration(), 0.3, 1e-3);
    EXPECT_FALSE(bank.load_file("/nonexistent/sounds.txt"));
}

// A flat clip makes the mix easy to work out: each output sample is the sum of value times volume,
// times the master volume.
Clip constant(float value, std::size_t n) {
    Clip c;
    c.samples.assign(n, value);
    return c;
}

TEST(MediaMixer, VolumesSumAndClip) {
    // Voices hold pointers to these clips, so the clips must outlive them. With 64 samples against
    // an output of 32, no voice runs out during the test.
    Clip half = constant(0.5f, 64), neg = constant(-0.5f, 64);
    struct Case {
        const char* name;
        std::vector<std::pair<const Clip*, float>> voices;  // clip, volume
        float master, expected;
    };
    // Voices are added before the limit applies: three at 0.5 make 1.5, which comes out as 1.0. A
    // volume that is not a number silences just that voice, whereas such a master volume silences
    // everything.
    const Case cases[] = {
        {"one voice", {{&half, 1}}, 1, 0.5f},
        {"voice volume", {{&half, 0.5f}}, 1, 0.25f},
        {"master volume", {{&half, 1}}, 0.5f, 0.25f},
        {"two voices add", {{&half, 0.5f}, {&half, 0.5f}}, 1, 0.5f},
        {"clipped high", {{&half, 1}, {&half, 1}, {&half, 1}}, 1, 1.0f},
        {"clipped low", {{&neg, 1}, {&neg, 1}, {&neg, 1}}, 1, -1.0f},
        {"cancel out", {{&half, 1}, {&neg, 1}}, 1, 0.0f},
        {"muted", {{&half, 1}}, 0, 0.0f},
        {"not a volume", {{&half, NAN}, {&half, 1}}, 1, 0.5f},
        {"not a master volume", {{&half, 1}}, NAN, 0.0f},
    };
    for (const auto& c : cases) {
        std::vector<Voice> voices;
        // The fields are clip, position, volume, pitch, loop flag and playing flag.
        for (auto [clip, vol] : c.voices)
            voices.push_back({clip, 0, vol, 1, false, true});
        std::vector<float> out(32, 9.0f);  // mix overwrites what was there
        mix(voices, out, c.master);
        for (float v : out)
            ASSERT_NEAR(v, c.expected, 1e-6f) << c.name;
    }
}

TEST(MediaMixer, LoopsWrapAndOneShotsEnd) {
    Clip ramp;
    ramp.samples = {0.0f, 0.1f, 0.2f, 0.3f};
    std::vector<Voice> voices{{&ramp, 0, 1, 1, true, true}, {&ramp, 0, 1, 1, false, true}};
    std::vector<float> looped(10), once(10);
    // Each voice is mixed alone into its own buffer. The spans refer to the vector's elements, so
    // the positions and playing flags that mix updates can be read from it afterwards.
    mix(std::span(voices).first(1), looped, 1);
    mix(std::span(voices).last(1), once, 1);
    const float want_loop[] = {0, 0.1f, 0.2f, 0.3f, 0, 0.1f, 0.2f, 0.3f, 0, 0.1f};
    const float want_once[] = {0, 0.1f, 0.2f, 0.3f, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(looped[i], want_loop[i], 1e-6f) << i;
        EXPECT_NEAR(once[i], want_once[i], 1e-6f) << i;
    }
    EXPECT_TRUE(voices[0].playing);
    // Ten frames through a clip of four samples leave the loop at 10 - 2 * 4 = 2.
    EXPECT_DOUBLE_EQ(voices[0].position, 2.0);
    EXPECT_FALSE(voices[1].playing);

    // Stereo output repeats each frame on both channels; held and empty voices add nothing.
    Voice v{&ramp, 1, 1, 1, false, true};
    // The first voice starts at position 1, so it opens with 0.1. The second has pitch 0 and stays
    // where it is, and the third has no clip.
    std::vector<Voice> more{v, {&ramp, 0, 1, 0, false, true}, {nullptr, 0, 1, 1, true, true}};
    std::vector<float> stereo(4);
    mix(more, stereo, 1, 2);
    EXPECT_NEAR(stereo[0], 0.1f, 1e-6f);
    EXPECT_NEAR(stereo[1], 0.1f, 1e-6f);
    EXPECT_NEAR(stereo[2], 0.2f, 1e-6f);
    EXPECT_DOUBLE_EQ(more[1].position, 0.0);
}

TEST(MediaMixer, DoublePitchHalvesThePlayingTime) {
    Clip c = constant(0.5f, 1000);
    // Plays the clip in blocks of 128 until the voice stops and counts the non-zero samples. That
    // count is the playing time because the clip is 0.5 throughout, so a zero means it has ended.
    // The limit of 40 blocks allows 5120 frames, well above the longest case of 2000.
    auto frames_heard = [&](float pitch, int output_rate) {
        Voice v{&c, 0, 1, pitch, false, true};
        std::vector<float> out(128);
        int heard = 0;
        for (int block = 0; block < 40 && v.playing; ++block) {
            mix(std::span(&v, 1), out, 1, 1, output_rate);
            heard += static_cast<int>(
                std::count_if(out.begin(), out.end(), [](float s) { return s != 0; }));
        }
        EXPECT_FALSE(v.playing);
        return heard;
    };
    EXPECT_EQ(frames_heard(1, kSampleRate), 1000);
    // The position moves by pitch times clip rate over output rate. Pitch 2 covers 1000 samples in
    // 500 frames, and doubling the output rate halves the step, giving 2000.
    EXPECT_EQ(frames_heard(2, kSampleRate), 500);
    EXPECT_EQ(frames_heard(0.5f, kSampleRate), 2000);
    // A device running at twice the clip's rate stretches it to the same length in time.
    EXPECT_EQ(frames_heard(1, 2 * kSampleRate), 2000);

    // Input is limited to -1 to 1 and scaled by 32767, so -2 becomes -32767. Half scale is
    // 16383.5, and the tolerance of 1 accepts either rounding.
    std::vector<float> f{-2, -1, 0, 0.5f, 1, 3}, expected{-32767, -32767, 0, 16384, 32767, 32767};
    std::vector<std::int16_t> pcm(f.size());
    to_int16(f, pcm);
    for (std::size_t i = 0; i < f.size(); ++i)
        EXPECT_NEAR(pcm[i], expected[i], 1) << i;
}

}  // namespace
}  // namespace engine

TEST(MediaSoundBank, SharpsInNoteNamesAreNotComments) {
    engine::SoundBank bank;
    bank.load_text("Sharp: melody F#5 G5 0.1 # two notes\n", "test.txt");
    // Two notes of 0.1 s make 0.2 s. This holds only if the sharp sign stays part of the note and
    // the later one still begins a comment.
    EXPECT_NEAR(bank.clip("Sharp").duration(), 0.2, 1e-3);
}

TEST(MediaSoundBank, LengthsAreKnownWithoutSynthesising) {
    engine::SoundBank bank;
    bank.load_folder(engine::SoundBank::default_folder());
    // Without this, an empty bank would skip the loop and the test would pass with nothing
    // checked.
    ASSERT_FALSE(bank.names().empty());
    for (const std::string& name : bank.names()) {
        // Ask for the length before fetching the clip, so that the answer cannot come from this
        // loop's own synthesis.
        double told = bank.duration(name);
        EXPECT_NEAR(told, bank.clip(name).duration(), 1e-6) << name;
    }
    // An unknown name reports the blip's length, in line with the clip that would be played for
    // it.
    EXPECT_NEAR(bank.duration("NoSuchSound"), engine::default_blip().duration(), 1e-9);
}
