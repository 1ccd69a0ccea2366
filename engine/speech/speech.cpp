/*
 * Makes spoken clips on a worker thread and keeps them in checksummed files, so a line can be read
 * back instead of spoken again. ready() and want() queue a job, work() takes it through make(),
 * which tries the cache before the voice, and collect() moves the finished clips to where ready()
 * finds them. The queue, results, notes and flags are shared under mutex_, while ready_ and asked_
 * are used without a lock and so belong to one calling thread.
 */
#include "engine/speech/speech.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr char kMark[8] = {'S', 'N', 'K', 'V', 'O', 'I', 'C', '1'};
// No prompt is longer than this; a header saying more is damage, not a line.
constexpr std::uint32_t kMaxSamples = 60 * 48000;
// Compared with the byte length of the whole header text, voice id and newline included, not with
// a count of words.
constexpr std::uint32_t kMaxWords = 4096;

// FNV-1a, 64 bits. Passing an earlier result as h continues that hash, so pieces hashed in turn
// give the same value as one joined string.
std::uint64_t fnv1a(const void* data, std::size_t n, std::uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

std::string key_of(std::string_view voice_id, std::string_view words) {
    std::uint64_t h = fnv1a(voice_id.data(), voice_id.size());
    // The separator keeps id "ab" with words "c" apart from id "a" with words "bc".
    h = fnv1a("\n", 1, h);
    h = fnv1a(words.data(), words.size(), h);
    static const char* digits = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4)
        out[static_cast<std::size_t>(i)] = digits[h & 15];
    return out;
}

template <class T>
void put(std::string& out, T v) {
    // Raw bytes in the machine's own order, read back the same way by get(), so changing a field's
    // type changes the file format.
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

template <class T>
bool get(const std::string& in, std::size_t& at, T& v) {
    // Testing the position first keeps the subtraction from wrapping round when it is past the
    // end.
    if (at > in.size() || in.size() - at < sizeof v) return false;
    std::memcpy(&v, in.data() + at, sizeof v);
    at += sizeof v;
    return true;
}

std::string header_text(std::string_view voice_id, std::string_view words) {
    std::string s(voice_id);
    s += '\n';
    s += words;
    return s;
}

}  // namespace

std::filesystem::path SpeechCache::file_for(std::string_view voice_id,
                                            std::string_view words) const {
    return folder_ / (key_of(voice_id, words) + ".voice");
}

bool SpeechCache::load(std::string_view voice_id, std::string_view words, Clip& out,
                       std::string* note) const {
    std::filesystem::path file = file_for(voice_id, words);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::ifstream f(file, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::string expect = header_text(voice_id, words);
    std::size_t at = 0;
    std::uint32_t text_size = 0, rate = 0, count = 0;
    std::uint64_t sum = 0;
    bool ok = data.size() >= sizeof kMark && std::memcmp(data.data(), kMark, sizeof kMark) == 0;
    at = sizeof kMark;
    // The && chain stops at the first failure, so a bad size is not used to read on. Comparing the
    // stored text as well as the file name catches two lines whose hashes happen to agree.
    ok = ok && get(data, at, text_size) && text_size <= kMaxWords &&
         data.size() - at >= text_size && data.compare(at, text_size, expect) == 0;
    at += text_size;
    // The samples must fill the rest of the file exactly: with a count of 100, 200 bytes have to
    // follow the checksum.
    ok = ok && get(data, at, rate) && rate >= 4000 && rate <= 192000 && get(data, at, count) &&
         count > 0 && count <= kMaxSamples && get(data, at, sum) &&
         data.size() - at == std::size_t{count} * sizeof(std::int16_t) &&
         fnv1a(data.data() + at, data.size() - at) == sum;
    if (!ok) {
        // Damaged or from an older format: it is spoken again and rewritten.
        if (note) *note = "voice cache: " + file.string() + " is damaged; making it again";
        std::filesystem::remove(file, ec);
        return false;
    }
    out.sample_rate = static_cast<int>(rate);
    out.samples.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::int16_t v;
        // Copied rather than cast, because the header text can leave the samples at an odd
        // address.
        std::memcpy(&v, data.data() + at + std::size_t{i} * sizeof v, sizeof v);
        out.samples[i] = static_cast<float>(v) / 32767.0f;
    }
    return true;
}

bool SpeechCache::store(std::string_view voice_id, std::string_view words, const Clip& clip) const {
    if (clip.samples.empty() || clip.samples.size() > kMaxSamples) return false;
    std::string body;
    body.reserve(clip.samples.size() * 2);
    // Clamped before scaling so that a loud sample cannot overflow 16 bits; 0.5 becomes 16383.5
    // and is stored as 16384.
    for (float s : clip.samples)
        put(body, static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)));
    std::string text = header_text(voice_id, words);
    std::string out(kMark, sizeof kMark);
    put(out, static_cast<std::uint32_t>(text.size()));
    out += text;
    put(out, static_cast<std::uint32_t>(clip.sample_rate));
    put(out, static_cast<std::uint32_t>(clip.samples.size()));
    put(out, fnv1a(body.data(), body.size()));
    out += body;

    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::filesystem::path file = file_for(voice_id, words);
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream f(part, std::ios::binary | std::ios::trunc);
        f.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!f.good()) {
            f.close();
            std::filesystem::remove(part, ec);
            return false;
        }
    }
    std::filesystem::rename(part, file, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        return false;
    }
    return true;
}

Speech::Speech(SpeechLines lines, std::filesystem::path cache_folder,
               std::unique_ptr<SpeechVoice> voice)
    : lines_(std::move(lines)),
      cache_(std::move(cache_folder)),
      voice_(std::move(voice)),
      voice_id_(voice_ ? voice_->id() : "none") {
    worker_ = std::thread([this] { work(); });
}

Speech::~Speech() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

const Clip* Speech::ready(std::string_view clip) {
    auto it = ready_.find(clip);
    if (it != ready_.end()) return it->second.get();
    want(clip);
    return nullptr;
}

void Speech::want(std::string_view clip) {
    // asked_ is not cleared, so a clip is queued at most once, and a line that failed is not tried
    // again on each frame.
    if (asked_.count(clip) || !lines_.has(clip)) return;
    asked_.insert(std::string(clip));
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::string(clip), lines_.words(clip)});
    }
    wake_.notify_one();
}

std::vector<std::string> Speech::collect() {
    std::vector<std::pair<std::string, std::unique_ptr<Clip>>> done;
    std::vector<std::string> notes;
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock brief, and the notes are logged after it is released, on the
        // calling thread.
        done.swap(done_);
        notes.swap(notes_);
    }
    for (const std::string& n : notes)
        SNACK_WARN(n);
    std::vector<std::string> names;
    for (auto& [name, clip] : done) {
        names.push_back(name);
        ready_[name] = std::move(clip);
    }
    return names;
}

const Clip* Speech::make_now(std::string_view clip) {
    if (auto it = ready_.find(clip); it != ready_.end()) return it->second.get();
    if (!lines_.has(clip)) return nullptr;
    auto out = std::make_unique<Clip>();
    out->name = std::string(clip);
    std::string note;
    bool made = make({std::string(clip), lines_.words(clip)}, *out, note);
    if (!note.empty()) SNACK_WARN(note);
    if (!made) return nullptr;
    asked_.insert(std::string(clip));
    return (ready_[std::string(clip)] = std::move(out)).get();
}

int Speech::spoken_count() const {
    std::lock_guard lock(mutex_);
    return spoken_;
}

bool Speech::make(const Job& job, Clip& out, std::string& note) {
    // Held for the cache too, so when the worker and make_now() want the same words the second can
    // find the first one's file. mutex_ is taken inside this lock; taking them in the other order
    // elsewhere could deadlock.
    std::lock_guard voice_lock(voice_mutex_);
    // A note can come with success: a damaged file leaves its message there even when the line is
    // then spoken again.
    if (cache_.load(voice_id_, job.words, out, &note)) return true;
    if (!voice_ || !voice_->speak(job.words, out)) {
        note = "voice: cannot speak \"" + job.words + "\" for " + job.clip + "; it stays a tune";
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        ++spoken_;
    }
    if (!cache_.store(voice_id_, job.words, out))
        note = "voice cache: cannot write in " + cache_.folder().string() + "; spoken each run";
    return true;
}

void Speech::finish_queue() {
    std::unique_lock lock(mutex_);
    // Both tests are needed, since the queue is already empty while the last job is still being
    // made.
    idle_.wait(lock, [&] { return stopping_ || (queue_.empty() && !busy_); });
}

void Speech::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                idle_.notify_all();
                return;
            }
            job = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, so finish_queue() cannot see an empty queue and
            // an idle worker in between.
            busy_ = true;
        }
        auto clip = std::make_unique<Clip>();
        clip->name = job.clip;
        std::string note;
        // Runs without mutex_ held, so want() and collect() do not wait for the voice.
        bool made = make(job, *clip, note);  // a line that cannot be made stays a tune
        std::lock_guard lock(mutex_);
        if (made) done_.emplace_back(job.clip, std::move(clip));
        if (!note.empty()) notes_.push_back(std::move(note));
        busy_ = false;
        idle_.notify_all();
    }
}

}  // namespace engine
