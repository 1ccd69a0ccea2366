/*
 * Tests AudioSource against a NullAudioBackend, whose records stand in for sound. The fixture
 * starts an engine with an empty scene, registers two clips and adds one source; the tests then
 * give it orders and step the engine with run(). They read voices() for what is sounding now and
 * take_played() for what was started since it was last called, so the order of those reads
 * matters. Times are multiples of the frame length, which lets positions be compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

constexpr double kDt = 0.25;  // exact in binary

struct AudioFixture : ::testing::Test {
    Engine e;
    GameObject* obj = nullptr;
    AudioSource* src = nullptr;
    NullAudioBackend* rec = nullptr;

    void SetUp() override {
        e.register_scene("S", [](Scene&) {});
        e.start("S");
        // beep lasts 1 second and song 2; the times expected in the tests rest on these lengths.
        audio().clips().add("beep", 1.0, 11);
        audio().clips().add("song", 2.0, 12);
        rec = audio().recorder();
        obj = &e.create_object("speaker");
        src = &obj->add_component<AudioSource>();
        src->clip = "beep";
    }
    // The master volume is set through a static call rather than on the fixture, so it is put back
    // to 1 lest it carry over into the next test.
    void TearDown() override { AudioListener::set_volume(1); }
    void run(double seconds) {
        // Steps whole frames: run(0.5) makes two and run(0) none. The small tolerance keeps
        // rounding from adding a frame, and a time that is no multiple of kDt is rounded up to the
        // next frame.
        for (double t = 0; t < seconds - 1e-9; t += kDt)
            e.frame(kDt);
    }
};

// A clip lasts its length / pitch, counted on real time: a paused game (time scale 0) still
// lets a sound finish.
TEST_F(AudioFixture, PlayEndsAfterTheClipLengthOverPitch) {
    struct Case {
        float pitch;
        double time_scale;
        double lasts;
    };
    // lasts is the 1 second of beep divided by the size of the pitch: 2 gives 0.5, 0.5 gives 2,
    // and -2 counts like 2. The fourth row stops game time and still expects 1 second.
    const Case cases[] = {{1, 1, 1.0}, {2, 1, 0.5}, {0.5f, 1, 2.0}, {1, 0, 1.0}, {-2, 1, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " scale " << c.time_scale);
        e.set_time_scale(c.time_scale);
        src->pitch = c.pitch;
        src->play();
        EXPECT_TRUE(src->is_playing());
        // The sound must hold until one frame before its end and be gone one frame later. At pitch
        // 2 that is one frame of 0.25, then the last one.
        run(c.lasts - kDt);
        EXPECT_TRUE(src->is_playing());
        run(kDt);
        EXPECT_FALSE(src->is_playing());
        EXPECT_TRUE(rec->voices().empty());
    }
}

TEST_F(AudioFixture, LoopKeepsPlayingUntilStopped) {
    src->loop = true;
    src->play();
    run(3.5);
    EXPECT_TRUE(src->is_playing());
    // 3.5 seconds of a 1 second clip are three full passes and half of the fourth.
    EXPECT_DOUBLE_EQ(src->time(), 0.5);
    EXPECT_EQ(rec->take_played().size(), 1u);  // one voice, not one per pass
    src->loop = false;                         // ends at the end of this pass
    run(0.5);
    EXPECT_FALSE(src->is_playing());
}

TEST_F(AudioFixture, PlayCutsTheClipButOneShotsLayer) {
    src->play();
    src->play();
    EXPECT_EQ(rec->voices().size(), 1u);

    src->play_one_shot("song", 0.5f);
    src->play_one_shot("song");
    src->play_one_shot("beep");
    EXPECT_EQ(rec->voices().size(), 4u);
    EXPECT_EQ(src->one_shots_sounding(), 3);
    auto played = rec->take_played();
    // Five starts were recorded though four voices sound, because the play() that was cut still
    // counts. Index 2 is therefore the first one-shot.
    ASSERT_EQ(played.size(), 5u);
    EXPECT_FLOAT_EQ(played[2].volume, 0.5f);
    EXPECT_FALSE(played[2].loop);

    // One second also ends the beep started by play(); only the two songs, 2 seconds long, are
    // left.
    run(1);
    EXPECT_EQ(src->one_shots_sounding(), 2);  // the beep is over, the songs go on
    run(1);
    EXPECT_EQ(src->one_shots_sounding(), 0);
    EXPECT_TRUE(rec->voices().empty());
}

TEST_F(AudioFixture, StopSilencesEverythingAndPausingHoldsThePosition) {
    src->loop = true;
    src->play();
    src->play_one_shot("song");
    run(0.5);
    src->pause();
    EXPECT_FALSE(src->is_playing());
    // Paused voices stay with the backend, the one-shot's included; it takes stop() to remove
    // them.
    ASSERT_EQ(rec->voices().size(), 2u);
    EXPECT_TRUE(rec->voices().begin()->second.paused);
    // A whole second of frames passes while paused, and the position must not move.
    run(1);
    EXPECT_DOUBLE_EQ(src->time(), 0.5);
    src->unpause();
    EXPECT_TRUE(src->is_playing());

    src->stop();
    EXPECT_FALSE(src->is_playing());
    EXPECT_EQ(src->one_shots_sounding(), 0);
    EXPECT_TRUE(rec->voices().empty());
}

TEST_F(AudioFixture, VolumePitchAndMuteReachSoundingVoices) {
    src->loop = true;
    src->play();
    // The voice is looked up by this id from here on, so the changes must reach the voice already
    // sounding rather than a new one.
    const VoiceId v = rec->voices().begin()->first;
    src->volume = 0.25f;
    src->pitch = 1.5f;
    e.frame(kDt);
    EXPECT_FLOAT_EQ(rec->voice(v)->volume, 0.25f);
    EXPECT_FLOAT_EQ(rec->voice(v)->pitch, 1.5f);
    src->mute = true;
    e.frame(kDt);
    EXPECT_FLOAT_EQ(rec->voice(v)->volume, 0);
    src->mute = false;
    src->volume = 7;  // out of range: clamped
    e.frame(kDt);
    EXPECT_FLOAT_EQ(rec->voice(v)->volume, 1);
}

TEST_F(AudioFixture, MasterVolumeReachesTheBackendAndANewOne) {
    AudioListener::set_volume(0);
    EXPECT_FLOAT_EQ(rec->master_volume(), 0);
    AudioListener::set_volume(3);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
    // Set before the second backend exists, so that backend can only show 0.5 if set_backend()
    // hands the volume on.
    AudioListener::set_volume(0.5f);

    src->loop = true;
    src->play();
    auto fresh = std::make_unique<NullAudioBackend>();
    // The pointer is taken before the move, which leaves fresh empty. rec still points at the
    // replaced backend and must not be used after the swap.
    NullAudioBackend* next = fresh.get();
    audio().set_backend(std::move(fresh));
    EXPECT_FLOAT_EQ(next->master_volume(), 0.5f);
    EXPECT_FALSE(src->is_playing());  // voices of the old backend are gone
    src->play();
    EXPECT_EQ(next->voices().size(), 1u);
}

TEST_F(AudioFixture, RecorderReportsWhatPlayedSinceTheLastCheck) {
    src->play();
    run(0.5);
    src->play_one_shot("song");
    auto first = rec->take_played();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].clip, "beep");
    // The recorded time is the moment of the start: 0 before any frame has run, 0.5 after two of
    // them.
    EXPECT_DOUBLE_EQ(first[0].time, 0);
    EXPECT_EQ(first[1].clip, "song");
    EXPECT_DOUBLE_EQ(first[1].time, 0.5);
    EXPECT_TRUE(rec->take_played().empty());
    // Taking the list empties only the report of new starts; was_played() still knows the earlier
    // ones.
    EXPECT_TRUE(rec->was_played("song"));
    EXPECT_FALSE(rec->was_played("never"));
}

TEST_F(AudioFixture, UnknownClipWarnsOnceAndPlaysNothing) {
    // The capture has to exist before the first play(), or the single warning would be missed.
    log::Capture cap;
    src->clip = "nope";
    src->play();
    src->play();
    src->play_one_shot("nope");
    EXPECT_FALSE(src->is_playing());
    EXPECT_TRUE(rec->played().empty());
    const std::string& text = cap.text();
    std::size_t first = text.find("nope");
    ASSERT_NE(first, std::string::npos);
    // Three attempts, one of them a one-shot, may leave the name in the log once; the search goes
    // on just behind the first find.
    EXPECT_EQ(text.find("nope", first + 1), std::string::npos);
}

TEST_F(AudioFixture, ObjectActivationStartsAndStopsTheSource) {
    // The fixture sets the clip only after adding the source, so switching the object off and on
    // gives play_on_awake a start with the clip in place.
    obj->set_active(false);
    obj->set_active(true);  // play_on_awake
    EXPECT_TRUE(src->is_playing());
    obj->set_active(false);
    EXPECT_FALSE(src->is_playing());
    EXPECT_TRUE(rec->voices().empty());

    src->play();  // a switched-off source plays nothing
    src->play_one_shot("beep");
    EXPECT_TRUE(rec->voices().empty());

    src->play_on_awake = false;
    obj->set_active(true);
    EXPECT_FALSE(src->is_playing());
    src->play();
    destroy(obj);
    // The frame lets the destruction take effect before the voices are counted. obj and src must
    // not be used after this.
    e.frame(kDt);
    EXPECT_TRUE(rec->voices().empty());
    run(1);  // nothing left to tick
}

}  // namespace
