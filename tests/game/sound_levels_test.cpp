// The grown-ups' three sound levels (music, effects, voice): saved in the settings, applied by
// the mixer on top of each source's volume and the master mute, heard at once by sounds that
// are already playing, and never in the way of the saved on/off switches.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "game/shell/consent/Parent_Settings.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/sound/sound_switches.h"

namespace {

using engine::AudioSource;
using engine::SoundChannel;
namespace keys = game::keys;

struct SoundLevels : ::testing::Test {
    engine::Engine e;

    SoundLevels() {
        game::sound::use_saved_volume_levels();
        for (const char* clip : {"MenuMusic", "ClickSound", "Vo_Add_Salt", "VoAddOil"})
            engine::audio().clips().add(clip, 10);
    }
    ~SoundLevels() override { engine::AudioChannels::set_levels({}); }

    AudioSource& playing(const std::string& clip, float volume = 1) {
        auto& src = e.create_object(clip).add_component<AudioSource>();
        src.play_on_awake = false;
        src.clip = clip;
        src.volume = volume;
        src.play();
        return src;
    }
    static float heard(const AudioSource& src) {
        const auto* rec = engine::audio().recorder();
        if (!rec) return -1;
        for (const auto& [id, state] : rec->voices())
            if (state.clip == src.clip) return state.volume;
        return -1;
    }
};

TEST_F(SoundLevels, EachKindOfSoundPlaysAtItsOwnSavedLevel) {
    struct Case {
        const char* clip;
        SoundChannel channel;
    };
    const Case cases[] = {{"MenuMusic", SoundChannel::music},
                          {"ClickSound", SoundChannel::effects},
                          {"Vo_Add_Salt", SoundChannel::voice},
                          {"VoAddOil", SoundChannel::voice}};
    e.prefs().set_float(keys::MusicVolume, 0.4f);
    e.prefs().set_float(keys::EffectsVolume, 0.6f);
    e.prefs().set_float(keys::VoiceVolume, 0.8f);
    e.frame(1.0 / 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        EXPECT_EQ(engine::AudioChannels::channel_of(c.clip), c.channel);
        AudioSource& src = playing(c.clip, 0.5f);
        EXPECT_FLOAT_EQ(heard(src), 0.5f * game::sound::volume_level(c.channel))
            << "the level times the source's own volume";
    }
}

// A level changed in the settings reaches a voice that is sounding, within the frame; the
// master mute still silences everything, and a damaged saved level is heard at full rather
// than muting the game.
TEST_F(SoundLevels, AChangedLevelIsHeardAtOnceUnderTheMasterMute) {
    AudioSource& voice = playing("Vo_Add_Salt");
    AudioSource& music = playing("MenuMusic");
    EXPECT_FLOAT_EQ(heard(voice), 1);

    auto& settings = e.create_object("Settings").add_component<game::Parent_Settings>();
    settings.Quieter(2);
    settings.Quieter(2);
    EXPECT_FLOAT_EQ(e.prefs().get_float(keys::VoiceVolume), 0.6f);
    e.frame(1.0 / 60);
    EXPECT_NEAR(heard(voice), 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(heard(music), 1) << "music keeps its own level";

    for (int i = 0; i < 5; ++i)
        settings.Quieter(0);
    EXPECT_FLOAT_EQ(e.prefs().get_float(keys::MusicVolume), 0) << "five steps reach silence";
    settings.Louder(0);
    e.frame(1.0 / 60);
    EXPECT_NEAR(heard(music), 0.2f, 1e-5f);

    engine::AudioListener::set_volume(0);
    EXPECT_FLOAT_EQ(engine::audio().recorder()->master_volume(), 0) << "the mute is on top";
    engine::AudioListener::set_volume(1);

    e.prefs().set_string(keys::VoiceVolume, "loud");
    e.prefs().set_float(keys::MusicVolume, 7.5f);
    e.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(heard(voice), 1);
    EXPECT_FLOAT_EQ(heard(music), 1);
}

// The levels sit beside the switches the drive's settings and the menus use: those keys keep
// their meaning and values.
TEST_F(SoundLevels, TheSwitchesAndTheEngineVolumeKeepTheirKeys) {
    game::sound::settle_switches();
    auto& settings = e.create_object("Settings").add_component<game::Parent_Settings>();
    settings.Louder(1);
    settings.Quieter(1);
    EXPECT_EQ(e.prefs().get_int(keys::Music), 1);
    EXPECT_EQ(e.prefs().get_int(keys::ClickSound), 1);
    EXPECT_FALSE(e.prefs().has_key(keys::EngineVolume));
    EXPECT_FLOAT_EQ(e.prefs().get_float(keys::EffectsVolume), 0.8f);
}

}  // namespace
