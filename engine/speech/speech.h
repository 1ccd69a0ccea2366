#pragma once
// Spoken voice lines, made on first use. Asking for a clip that has words in the table queues
// it for a worker thread, which reads it from the cache on disk or has the voice speak it and
// stores it there; the frame never waits. Until a line is ready the caller plays what it had
// before (a tune) or nothing. Cache files are keyed by the words and the voice, so changed
// words or another voice make a new file, and a file that fails its check is made again.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/media/synth.h"
#include "engine/speech/speech_lines.h"
#include "engine/speech/speech_voice.h"

namespace engine {

// One spoken line on disk: a small header (a mark, the words, the rate, the sample count and
// a checksum of the samples), then 16-bit samples.
class SpeechCache {
  public:
    explicit SpeechCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path file_for(std::string_view voice_id, std::string_view words) const;
    // False (and the damaged file removed, `note` saying so) unless the file holds exactly
    // these words, whole. Nothing is logged here: the worker thread must not write the log.
    bool load(std::string_view voice_id, std::string_view words, Clip& out,
              std::string* note = nullptr) const;
    // Written beside and renamed into place, so a killed run never leaves half a file.
    bool store(std::string_view voice_id, std::string_view words, const Clip& clip) const;

  private:
    std::filesystem::path folder_;
};

class Speech {
  public:
    // A null voice never speaks: only lines already cached are played.
    Speech(SpeechLines lines, std::filesystem::path cache_folder,
           std::unique_ptr<SpeechVoice> voice);
    ~Speech();  // the line being spoken is finished, the rest of the queue dropped
    Speech(const Speech&) = delete;
    Speech& operator=(const Speech&) = delete;

    const SpeechLines& lines() const { return lines_; }
    bool speaks(std::string_view clip) const { return lines_.has(clip); }
    // The spoken clip once made, else nullptr (and the clip queued, if it has words). The
    // clip stays valid, at the same address, for the Speech's life.
    const Clip* ready(std::string_view clip);
    // Queues a clip ahead of its first play (a scene's voices when it starts).
    void want(std::string_view clip);
    // Takes in what the worker finished since the last call and returns those clip names.
    std::vector<std::string> collect();
    // Makes a clip on the calling thread and waits for it (tests, tools): the same cache and
    // voice, nullptr when it has no words or the voice fails.
    const Clip* make_now(std::string_view clip);
    // How many lines the voice spoke (not read from the cache), for checks.
    int spoken_count() const;
    // Waits until the worker has nothing queued or in hand (tests and tools; never a frame).
    void finish_queue();

  private:
    struct Job {
        std::string clip;
        std::string words;
    };
    void work();
    // Reads or speaks one line; false when neither works. `note` gets what went wrong, for
    // the log (written on the game's thread).
    bool make(const Job& job, Clip& out, std::string& note);

    SpeechLines lines_;
    SpeechCache cache_;
    std::unique_ptr<SpeechVoice> voice_;
    std::string voice_id_;

    // The main thread's side.
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> ready_;
    std::set<std::string, std::less<>> asked_;

    // Shared with the worker, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<std::pair<std::string, std::unique_ptr<Clip>>> done_;
    std::vector<std::string> notes_;
    bool stopping_ = false;
    bool busy_ = false;  // the worker holds a job
    std::condition_variable idle_;
    int spoken_ = 0;
    std::mutex voice_mutex_;  // one line at a time through the voice
    std::thread worker_;      // last: started once everything above exists
};

}  // namespace engine
