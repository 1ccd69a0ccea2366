/*
 * Turns a text description of a sound into samples. place_segments() splits the description at
 * semicolons, has Parser read each piece and gives each accepted segment a start in samples.
 * synthesize() then allocates the whole clip as silence, lets Renderer add each segment into it,
 * and clamps the sum at the end. described_seconds() runs the same placement without rendering or
 * warnings, so its length agrees with the clip's. A segment that is malformed or too long is
 * skipped and the others still play.
 */
#include "engine/media/synth.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

namespace {

enum class Wave { sine, square, triangle, saw };

struct Note {
    double freq = 0;  // 0: a pause
    double freq_end = 0;
};

// One parsed segment: a run of notes of equal length, or noise, or silence.
struct Segment {
    enum class Kind { notes, noise, rest } kind = Kind::notes;
    // Noise and rest hold one blank note, so that seconds() and the sample counts, which multiply
    // by notes.size(), work for them too.
    std::vector<Note> notes;
    double note_seconds = 0;
    Wave wave = Wave::sine;
    double cutoff = 0, cutoff_end = 0;  // noise low-pass, 0 = none
    double volume = 0.5, attack = 0.005, decay = 0.02;
    bool layered = false;
    double seconds() const { return note_seconds * static_cast<double>(notes.size()); }
};

std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // Runs one step past the end so the last piece is pushed as well. Empty pieces are kept, so
    // "a;;b" gives three; the parser drops blank ones without a warning.
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        std::size_t j = i;
        while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j])))
            ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

std::optional<double> number(std::string_view w) {
    double v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // The whole word has to be a number: 0.5s is refused for its tail, 1e999 for its range, and
    // inf and nan, which from_chars accepts, by isfinite().
    if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(v)) return {};
    return v;
}

bool is_number(std::string_view w) {
    return number(w).has_value();
}

std::optional<Wave> wave_named(std::string_view w) {
    if (w == "sine") return Wave::sine;
    if (w == "square") return Wave::square;
    if (w == "triangle") return Wave::triangle;
    if (w == "saw") return Wave::saw;
    return {};
}

// Scientific pitch: A4 = 440 Hz; "_" is a pause (0 Hz).
std::optional<double> note_frequency(std::string_view w) {
    if (w == "_") return 0.0;
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (w.size() < 2 || w[0] < 'A' || w[0] > 'G') return {};
    int semis = kSemitone[w[0] - 'A'];
    std::size_t i = 1;
    if (w[i] == '#')
        ++semis, ++i;
    else if (w[i] == 'b')
        --semis, ++i;
    // After an optional accidental exactly one digit must be left; the length test comes first so
    // "A#" does not read past its end.
    if (i + 1 != w.size() || w[i] < '0' || w[i] > '8') return {};
    int octave = w[i] - '0';
    // Semitones above A4, with A at 9 in its octave: C4 gives 0 + 0 - 9 = -9, or 261.6 Hz, and A5
    // gives 12 + 9 - 9 = 12, or 880 Hz. An accidental may cross the octave, so Cb4 sounds as B3.
    int from_a4 = (octave - 4) * 12 + semis - 9;
    return 440.0 * std::pow(2.0, from_a4 / 12.0);
}

// Reads one segment at a time. An empty result means the piece was blank or was refused. Keeps
// only a view of the name, whose text must outlive the parser.
class Parser {
  public:
    explicit Parser(std::string_view name, bool quiet = false) : name_(name), quiet_(quiet) {}

    std::optional<Segment> parse(std::string_view text) {
        std::vector<std::string_view> w = words(text);
        if (w.empty()) return {};
        Segment seg;
        std::size_t i = 0;
        if (w[0] == "+") seg.layered = true, ++i;
        if (i >= w.size()) return fail(text, "nothing after \"+\"");
        std::string_view kind = w[i++];

        // Options (key=value) and the wave name may sit anywhere after the numbers.
        std::vector<std::string_view> args;
        for (; i < w.size(); ++i) {
            std::string_view a = w[i];
            if (auto eq = a.find('='); eq != std::string_view::npos) {
                auto v = number(a.substr(eq + 1));
                std::string_view key = a.substr(0, eq);
                // Negative values are refused here for every option, so volume only needs its
                // upper bound and the fades cannot be below 0.
                if (!v || *v < 0) return fail(text, "bad number in \"" + std::string(a) + "\"");
                if (key == "vol")
                    seg.volume = std::min(*v, 1.0);
                else if (key == "attack")
                    seg.attack = *v;
                else if (key == "decay")
                    seg.decay = *v;
                else
                    return fail(text, "unknown word \"" + std::string(key) + "\"");
            } else if (auto wave = wave_named(a)) {
                if (kind == "noise" || kind == "rest")
                    return fail(text, "unknown word \"" + std::string(a) + "\"");
                seg.wave = *wave;
            } else {
                args.push_back(a);
            }
        }

        auto nums = [&](std::size_t from, std::size_t count) -> std::optional<std::vector<double>> {
            std::vector<double> out;
            for (std::size_t k = from; k < from + count; ++k) {
                auto v = number(args[k]);
                if (!v) return {};
                out.push_back(*v);
            }
            return out;
        };
        // Picks the message once the values have proved unusable. The first word that is not a
        // number is blamed, as a bad number if it starts like one (0.5s) and as an unknown word
        // otherwise (loud). If all are numbers, the count was wrong.
        auto bad = [&]() {
            for (auto a : args) {
                if (is_number(a)) continue;
                bool numeric =
                    std::isdigit(static_cast<unsigned char>(a[0])) || a[0] == '-' || a[0] == '.';
                return fail(
                    text, (numeric ? "bad number \"" : "unknown word \"") + std::string(a) + "\"");
            }
            return fail(text, "wrong number of values");
        };

        if (kind == "tone" || kind == "sweep") {
            std::size_t n = kind == "tone" ? 2 : 3;
            auto v = args.size() == n ? nums(0, n) : std::nullopt;
            if (!v) return bad();
            double f0 = (*v)[0], f1 = n == 3 ? (*v)[1] : f0;
            seg.notes = {{f0, f1}};
            seg.note_seconds = v->back();
            if (!audible(f0) || !audible(f1)) return fail(text, "frequency out of range");
        } else if (kind == "noise") {
            auto v = !args.empty() && args.size() <= 3 ? nums(0, args.size()) : std::nullopt;
            if (!v) return bad();
            seg.kind = Segment::Kind::noise;
            seg.notes = {{}};
            seg.note_seconds = (*v)[0];
            seg.cutoff = v->size() > 1 ? (*v)[1] : 0;
            seg.cutoff_end = v->size() > 2 ? (*v)[2] : seg.cutoff;
            // A cutoff of 0 stands for no filter, so only values that were written are checked,
            // and a written 0 is refused.
            if ((v->size() > 1 && !audible(seg.cutoff)) ||
                (v->size() > 2 && !audible(seg.cutoff_end)))
                return fail(text, "cutoff out of range");
        } else if (kind == "rest") {
            auto v = args.size() == 1 ? nums(0, 1) : std::nullopt;
            if (!v) return bad();
            seg.kind = Segment::Kind::rest;
            seg.notes = {{}};
            seg.note_seconds = (*v)[0];
        } else if (kind == "melody") {
            if (args.size() < 2) return bad();
            // All arguments but the last are notes; the last is the length of each, so "melody C4
            // E4 0.2" lasts 0.4 s.
            for (std::size_t k = 0; k + 1 < args.size(); ++k) {
                auto f = note_frequency(args[k]);
                if (!f) return fail(text, "unknown note \"" + std::string(args[k]) + "\"");
                seg.notes.push_back({*f, *f});
            }
            auto d = number(args.back());
            if (!d) return bad();
            seg.note_seconds = *d;
        } else {
            return fail(text, "unknown word \"" + std::string(kind) + "\"");
        }
        // The upper limit is on the whole segment: 7 notes of 10 s make 70 s and are refused.
        if (!(seg.note_seconds > 0) || seg.seconds() > kMaxSeconds)
            return fail(text, "duration out of range");
        return seg;
    }

  private:
    static constexpr double kMaxSeconds = 60;
    // Zero must stay out because glide() divides by the start frequency.
    static bool audible(double f) { return f > 0 && f <= 20000; }

    std::optional<Segment> fail(std::string_view text, const std::string& why) {
        if (!quiet_)
            SNACK_WARN("sound \"" << name_ << "\": " << why << " in \"" << text
                                  << "\"; segment skipped");
        return {};
    }
    std::string_view name_;
    bool quiet_;
};

double wave_value(Wave w, double phase) {  // phase in [0, 1)
    switch (w) {
        case Wave::square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Wave::triangle:
            return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::saw:
            return 2 * phase - 1;
        case Wave::sine:
            break;
    }
    return std::sin(2 * 3.14159265358979323846 * phase);
}

// Linear fade in over `attack` and out over `decay` seconds of a note lasting `len`.
double envelope(double t, double len, double attack, double decay) {
    // The lower of the two ramps wins. With len 0.1, attack 0.02 and decay 0.06 the gain is 0.5 at
    // 0.01 s and again at 0.07 s. A fade longer than the note is shortened to it, and the final
    // clamp covers a t slightly past len, which rounding to whole samples can give.
    double e = 1;
    if (attack > 0) e = std::min(e, t / std::min(attack, len));
    if (decay > 0) e = std::min(e, (len - t) / std::min(decay, len));
    return std::clamp(e, 0.0, 1.0);
}

// Adds segments into a buffer that must already be zeroed and at its full length, since layers are
// summed and samples past its end are dropped.
class Renderer {
  public:
    explicit Renderer(std::vector<float>& out) : out_(out) {}

    void render(const Segment& s, std::size_t start) {
        // Must round just as place_segments() does, or notes would not fill the room set aside for
        // them.
        auto per_note = static_cast<std::size_t>(std::llround(s.note_seconds * kSampleRate));
        if (s.kind == Segment::Kind::rest) return;
        for (std::size_t n = 0; n < s.notes.size(); ++n) {
            const Note& note = s.notes[n];
            std::size_t at = start + n * per_note;
            if (s.kind == Segment::Kind::notes && note.freq <= 0) continue;
            double phase = 0, low = 0;
            for (std::size_t i = 0; i < per_note && at + i < out_.size(); ++i) {
                double t = static_cast<double>(i) / kSampleRate;
                // Runs from 0 at the first sample to 1 at the last; a one-sample note would divide
                // by zero.
                double k = per_note > 1 ? static_cast<double>(i) / (per_note - 1) : 0;
                double v;
                if (s.kind == Segment::Kind::noise) {
                    v = white();
                    if (s.cutoff > 0) {
                        double fc = glide(s.cutoff, s.cutoff_end, k);
                        double a = 1 - std::exp(-2 * 3.14159265358979323846 * fc / kSampleRate);
                        low += a * (v - low);
                        v = low;
                    }
                } else {
                    v = wave_value(s.wave, phase);
                    // Adding up phase step by step, rather than multiplying frequency by time,
                    // keeps the wave unbroken while the pitch glides. Taking off the whole part
                    // keeps it in the range wave_value() needs.
                    phase += glide(note.freq, note.freq_end, k) / kSampleRate;
                    phase -= std::floor(phase);
                }
                out_[at + i] += static_cast<float>(v * s.volume *
                                                   envelope(t, s.note_seconds, s.attack, s.decay));
            }
        }
    }

  private:
    // Pitch glides evenly in musical steps (geometric), as the ear hears it.
    static double glide(double a, double b, double k) { return a * std::pow(b / a, k); }
    // Xorshift: a seed of 0 would stay 0 for ever, so the start value must not be 0. Each Renderer
    // starts from the same seed, so a description gives the same noise each time. The scaling puts
    // results between -1 and 1.
    double white() {
        seed_ ^= seed_ << 13;
        seed_ ^= seed_ >> 17;
        seed_ ^= seed_ << 5;
        return static_cast<double>(seed_) / 2147483648.0 - 1.0;
    }
    std::vector<float>& out_;
    std::uint32_t seed_ = 0x5EED1234u;
};

}  // namespace

constexpr std::size_t kMaxClipSeconds = 120;
constexpr std::size_t kMaxClipSamples = kMaxClipSeconds * kSampleRate;
// Layers stack work without making the clip longer: a clip may render at most this much sound
// in all, so a description of thousands of stacked layers cannot stall the first play.
constexpr std::size_t kMaxRenderedSeconds = kMaxClipSeconds;
constexpr std::size_t kMaxRenderedSamples = kMaxRenderedSeconds * kSampleRate;

namespace {

struct Placed {
    Segment seg;
    std::size_t start;
};

// Where each segment of a description starts, in samples, and where the clip ends. A
// leading "+" starts a segment with the one before it.
std::size_t place_segments(std::string_view description, std::string_view name, bool quiet,
                           std::vector<Placed>* placed) {
    Parser parser(name, quiet);
    std::size_t cursor = 0, prev_start = 0, end = 0, rendered = 0;
    bool said_too_much = false;
    for (std::string_view text : split(description, ';')) {
        auto seg = parser.parse(text);
        if (!seg) continue;
        // "tone 440 1; + tone 660 3; tone 880 1" places the first two at 0 s; the third waits for
        // the longer one and starts at 3 s. Several layered segments in a row share one start, and
        // a "+" on the first segment starts it at 0.
        std::size_t start = seg->layered ? prev_start : cursor;
        auto per_note = static_cast<std::size_t>(std::llround(seg->note_seconds * kSampleRate));
        std::size_t seg_end = start + per_note * seg->notes.size();
        // A skipped segment leaves cursor and prev_start alone, so the next one takes its place.
        if (seg_end > kMaxClipSamples) {
            if (!quiet)
                SNACK_WARN("sound \"" << name << "\": longer than " << kMaxClipSeconds
                                      << " s; segment \"" << text << "\" skipped");
            continue;
        }
        // Four layers of 40 s make a clip of only 40 s, but the fourth would bring the rendered
        // total to 160 s and is skipped.
        if (rendered + (seg_end - start) > kMaxRenderedSamples) {
            if (!quiet && !said_too_much)
                SNACK_WARN("sound \"" << name << "\": its segments add up to more than "
                                      << kMaxRenderedSeconds
                                      << " s of sound; the rest of them are skipped");
            said_too_much = true;
            continue;
        }
        rendered += seg_end - start;
        prev_start = start;
        cursor = std::max(cursor, seg_end);
        end = std::max(end, seg_end);
        if (placed) placed->push_back({std::move(*seg), start});
    }
    return end;
}

}  // namespace

Clip synthesize(std::string_view description, std::string_view name) {
    std::vector<Placed> placed;
    std::size_t end = place_segments(description, name, false, &placed);
    Clip clip;
    clip.name = std::string(name);
    clip.samples.assign(end, 0.0f);
    Renderer r(clip.samples);
    for (const Placed& p : placed)
        r.render(p.seg, p.start);
    // Layers may sum past full scale; clamping once at the end lets opposite signs cancel first.
    for (float& v : clip.samples)
        v = std::clamp(v, -1.0f, 1.0f);
    return clip;
}

double described_seconds(std::string_view description) {
    return static_cast<double>(place_segments(description, {}, true, nullptr)) / kSampleRate;
}

Clip default_blip(std::string_view name) {
    // With the default attack of 0.005 s the blip holds its full volume until 0.02 s and then
    // fades for 0.06 s.
    Clip c = synthesize("tone 880 0.08 sine vol=0.4 decay=0.06", name);
    return c;
}

}  // namespace engine
