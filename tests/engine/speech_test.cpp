// Spoken voice lines: the words table, the cache on disk (keyed by words and voice, a damaged
// file made again) and the worker that makes lines without holding up a frame. A scripted
// voice stands in for the synthesiser, except in one check that flite itself speaks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/platform/audio_device.h"
#include "engine/platform/sdl_audio_backend.h"
#include "engine/speech/speech.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Speaks a second of a constant level per word, so lengths tell lines apart; it counts what
// it was asked, and can be held so a line stays in the making.
class ScriptedVoice final : public SpeechVoice {
  public:
    struct Log {
        std::mutex m;
        std::vector<std::string> said;
        std::mutex hold;  // locked by the test: speaking waits
    };
    ScriptedVoice(Log& log, std::string id = "scripted") : log_(log), id_(std::move(id)) {}
    std::string id() const override { return id_; }
    bool speak(std::string_view words, Clip& out) override {
        std::lock_guard wait(log_.hold);
        {
            std::lock_guard lock(log_.m);
            log_.said.emplace_back(words);
        }
        std::size_t n = 1 + static_cast<std::size_t>(std::count(words.begin(), words.end(), ' '));
        out.sample_rate = 8000;
        out.samples.assign(n * 8000, 0.25f);
        return true;
    }

  private:
    Log& log_;
    std::string id_;
};

struct SpeechTest : ::testing::Test {
    fs::path folder =
        fs::temp_directory_path() /
        ("snack-speech-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ScriptedVoice::Log log;

    SpeechTest() { fs::remove_all(folder); }
    ~SpeechTest() override { fs::remove_all(folder); }

    static SpeechLines lines(std::string_view text) {
        SpeechLines l;
        l.load_text(text);
        return l;
    }
    std::unique_ptr<Speech> speech(std::string_view table, std::string id = "scripted") {
        return std::make_unique<Speech>(lines(table), folder,
                                        std::make_unique<ScriptedVoice>(log, std::move(id)));
    }
    std::size_t said() {
        std::lock_guard lock(log.m);
        return log.said.size();
    }
};

TEST_F(SpeechTest, TheTableReadsClipsAndWordsAndSkipsWhatIsNotALine) {
    SpeechLines l = lines(
        "# a comment\n"
        "Vo_Add_Salt: Add some salt!   # and a note\n"
        "\n"
        "  VoAddOil :  Pour in the oil!\r\n"
        "no colon here\n"
        "Vo_Empty:\n"
        ": no name\n");
    EXPECT_EQ(l.size(), 2u);
    EXPECT_EQ(l.words("Vo_Add_Salt"), "Add some salt!");
    EXPECT_EQ(l.words("VoAddOil"), "Pour in the oil!");
    EXPECT_FALSE(l.has("Vo_Empty"));
    EXPECT_EQ(l.words("Vo_Missing"), "");
}

// A line is spoken once; later runs read it from the disk. Other words or another voice are
// another file.
TEST_F(SpeechTest, ALineIsSpokenOnceAndReadFromTheCacheAfter) {
    {
        auto s = speech("Vo_A: Tap the bun!\n");
        const Clip* c = s->make_now("Vo_A");
        ASSERT_NE(c, nullptr);
        EXPECT_DOUBLE_EQ(c->duration(), 3.0);
    }
    {
        auto s = speech("Vo_A: Tap the bun!\n");
        const Clip* c = s->make_now("Vo_A");
        ASSERT_NE(c, nullptr);
        EXPECT_DOUBLE_EQ(c->duration(), 3.0);
        EXPECT_NEAR(c->samples[100], 0.25f, 1e-4f);
        EXPECT_EQ(s->spoken_count(), 0) << "read from the cache";
    }
    EXPECT_EQ(said(), 1u);
    speech("Vo_A: Tap the big bun!\n")->make_now("Vo_A");
    speech("Vo_A: Tap the bun!\n", "another voice")->make_now("Vo_A");
    EXPECT_EQ(said(), 3u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
}

// A cut-short file, flipped bytes or a stranger's file under the name: never played, made
// again and rewritten.
TEST_F(SpeechTest, ADamagedCacheFileIsMadeAgain) {
    struct Case {
        const char* what;
        void (*damage)(const fs::path&);
    };
    const Case cases[] = {
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"a flipped sample byte",
         [](const fs::path& f) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(static_cast<std::streamoff>(fs::file_size(f) - 7));
             io.put('\x55');
         }},
        {"not a voice file", [](const fs::path& f) { std::ofstream(f) << "hello"; }},
        {"empty", [](const fs::path& f) { std::ofstream(f, std::ios::trunc); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        speech("Vo_A: Put the lid on!\n")->make_now("Vo_A");
        SpeechCache cache(folder);
        fs::path file = cache.file_for("scripted", "Put the lid on!");
        ASSERT_TRUE(fs::exists(file));
        c.damage(file);
        Clip out;
        EXPECT_FALSE(cache.load("scripted", "Put the lid on!", out));
        auto s = speech("Vo_A: Put the lid on!\n");
        const Clip* again = s->make_now("Vo_A");
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(s->spoken_count(), 1);
        EXPECT_DOUBLE_EQ(again->duration(), 4.0);
        EXPECT_TRUE(cache.load("scripted", "Put the lid on!", out)) << "rewritten whole";
    }
}

// Asking never waits for the voice: the first ask queues the line and answers "not yet"; the
// line is there once the worker has made it and it was collected.
TEST_F(SpeechTest, AskingForALineNeverWaitsForTheVoice) {
    auto s = speech("Vo_A: Pick a cup!\nVo_B: Add ice!\n");
    std::unique_lock hold(log.hold);  // the voice is stuck in the middle of a line
    EXPECT_EQ(s->ready("Vo_A"), nullptr);
    EXPECT_EQ(s->ready("Vo_A"), nullptr) << "asked again while it is made";
    s->want("Vo_B");
    EXPECT_EQ(s->ready("Vo_Unknown"), nullptr);
    EXPECT_TRUE(s->collect().empty());
    hold.unlock();
    s->finish_queue();
    std::vector<std::string> made = s->collect();
    EXPECT_EQ(made, (std::vector<std::string>{"Vo_A", "Vo_B"}));
    ASSERT_NE(s->ready("Vo_A"), nullptr);
    EXPECT_DOUBLE_EQ(s->ready("Vo_A")->duration(), 3.0);
    EXPECT_EQ(said(), 2u) << "each line once, however often asked";
}

class SilentDevice final : public AudioDevice {
  public:
    explicit SilentDevice(Fill fill) : fill_(std::move(fill)) {}
    bool ok() const override { return true; }
    int sample_rate() const override { return 44100; }
    void locked(const std::function<void()>& fn) override { fn(); }

  private:
    Fill fill_;
};

// Through the window's backend: the tune plays until the line is made, then the spoken line,
// and the audio model's length of the clip becomes the spoken one so it is not cut short.
TEST_F(SpeechTest, TheBackendPlaysTheTuneUntilTheLineIsMadeThenTheLine) {
    Engine e;
    auto bank = std::make_shared<SoundBank>();
    bank->define("Vo_Hold_The_Tap", "tone 440 0.2");
    register_sound_bank_clips(*bank);
    auto backend = std::make_unique<SdlAudioBackend>(
        bank, [](AudioDevice::Fill f) { return std::make_unique<SilentDevice>(std::move(f)); });
    SdlAudioBackend* be = backend.get();
    std::unique_ptr<Speech> owned = speech("Vo_Hold_The_Tap: Hold the tap down!\n");
    Speech* sp = owned.get();
    be->speak_with(std::move(owned));
    audio().set_backend(std::move(backend));

    GameObject& o = e.create_object("Tap");
    auto& src = o.add_component<AudioSource>();
    src.play_on_awake = false;
    src.clip = "Vo_Hold_The_Tap";
    src.play();
    EXPECT_NEAR(audio().clips().find("Vo_Hold_The_Tap")->duration, 0.2, 1e-6) << "the tune";
    EXPECT_TRUE(src.is_playing());
    // The worker makes it meanwhile; the next frame takes it in.
    sp->finish_queue();
    e.frame(1.0 / 60);
    EXPECT_DOUBLE_EQ(audio().clips().find("Vo_Hold_The_Tap")->duration, 4.0);
    src.play();
    e.frame(1.0);
    EXPECT_TRUE(src.is_playing()) << "a second in, the spoken line goes on";
    audio().set_backend(nullptr);
}

// The real synthesiser, once: a short line comes out as sound.
TEST_F(SpeechTest, FliteSpeaksALine) {
    Speech s(lines("Vo_Hi: Hello!\n"), folder, make_flite_voice());
    const Clip* c = s.make_now("Vo_Hi");
    ASSERT_NE(c, nullptr);
    EXPECT_GT(c->sample_rate, 0);
    EXPECT_GT(c->duration(), 0.2);
    EXPECT_LT(c->duration(), 3.0);
    float peak = 0;
    for (float v : c->samples)
        peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
}

}  // namespace

namespace {

// The game's own table: every voice clip the sound files name has words, and every line
// names a clip the sounds know (so its tune plays where no speech is made, and a typo in a
// name cannot leave a prompt silent).
TEST(SpeechTable, EveryVoiceClipOfTheSoundsHasWordsAndEveryLineAClip) {
    SoundBank bank;
    ASSERT_GT(bank.load_folder(SoundBank::default_folder()), 0u);
    SpeechLines table;
    ASSERT_TRUE(table.load_file(SpeechLines::default_file()));
    for (const std::string& clip : bank.names()) {
        if (AudioChannels::channel_by_name(clip) != SoundChannel::voice) continue;
        EXPECT_TRUE(table.has(clip)) << clip << " has no words in assets/voice/lines.txt";
    }
    for (const std::string& clip : table.clips())
        EXPECT_TRUE(bank.has(clip)) << clip << " is in the words table but no sound file names it";
}

}  // namespace
