#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/media/sound_bank.h"
#include "engine/media/synth.h"
#include "engine/services/fake_services.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "game/kitchen/meat/LoopVibration.h"
#include "game/scenes/kit/build_list.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/world.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/sound/GamePlayBgSound_Controll.h"
#include "game/shell/sound/SettingsLoader.h"
#include "game/shell/sound/SoundHalper.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/sound/SoundManager_Own_Kv.h"
#include "game/shell/sound/Sound_Effect.h"
#include "game/shell/sound/UiBgSound_Controll.h"
#include "game/shell/start/StartSound_Controller.h"
#include "game/shell/start/TitleSound.h"

using namespace engine;
using game::Sound_Effect;
using game::SoundManager_Own_Kv;

namespace {

constexpr double kDt = 1.0 / 60;

// A sound switch never saved, as on a fresh install.
constexpr int kMissing = -1;
void set_switch(const char* key, int value) {
    if (value == kMissing)
        engine::prefs().delete_key(key);
    else
        engine::prefs().set_int(key, value);
}

// A kitchen scene with the kit's sound manager, effect player and helper; every clip the kit
// names is known to the audio model (one second long), so what plays shows in the recorder.
struct SoundFixture : ::testing::Test {
    Engine e;
    NullAudioBackend* rec = nullptr;

    void SetUp() override {
        e.register_scene("Kitchen", [](Scene& s) {
            game::kit::camera(s);
            game::kit::add_sound_manager(s);
            game::kit::add_sound_effect(s);
            game::kit::add_sound_helper(s);
        });
        e.register_scene("Next", [](Scene& s) { game::kit::add_sound_manager(s); });
        e.start("Kitchen");
        SoundBank bank;
        bank.load_folder(SoundBank::default_folder());
        for (const std::string& n : bank.names())
            audio().clips().add(n, 1.0);
        rec = audio().recorder();
        e.frame(kDt);  // the scripts start
    }
    // Frames of 0.25 s (exact in binary, under the frame-time cap).
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.25)
            e.frame(0.25);
    }
    SoundManager_Own_Kv& manager() { return *SoundManager_Own_Kv::Instance; }
    Sound_Effect& effects() { return *Sound_Effect::instance; }
    // Clips of the voices sounding now.
    std::multiset<std::string> sounding() const {
        std::multiset<std::string> out;
        for (auto& [id, v] : rec->voices())
            out.insert(v.clip);
        return out;
    }
    ParticleSystem& burst(const std::string& name) {
        return *find(name)->get_component<ParticleSystem>();
    }
};

// Every clip the kit wires up (fields, list entries and sources' own clips) has a sound, and
// every sound of the game synthesises cleanly, audible and short of clipping.
TEST_F(SoundFixture, EveryWiredClipHasASound) {
    std::set<std::string> wired;
    auto add_fields = [&](const Component& c) {
        for (auto& [name, f] : c.class_info().fields())
            if (auto v = f.get(c); is_text(v)) wired.insert(to_string(v));
    };
    add_fields(manager());
    add_fields(effects());
    for (auto* list :
         {&manager().clickSound, &manager().particleSounds, &manager().celebrationSounds,
          &manager().Task_Cmp_Sound, &effects().Drag_sound, &effects().Click_Sound,
          &effects().Effect_Sound, &effects().Fruite_Cutting})
        wired.insert(list->begin(), list->end());
    e.for_each_object([&](GameObject& o) {
        if (auto* s = o.get_component<AudioSource>(); s && !s->clip.empty()) wired.insert(s->clip);
        return true;
    });
    EXPECT_GE(manager().celebrationSounds.size(), 7u);
    EXPECT_GE(manager().Task_Cmp_Sound.size(), 4u);

    SoundBank bank;
    bank.load_folder(SoundBank::default_folder());
    for (const std::string& clip : wired) {
        EXPECT_TRUE(bank.has(clip)) << clip;
        EXPECT_LE(bank.clip(clip).duration(), 2.0) << clip << ": effects stay short";
    }
    log::Capture cap;
    for (const std::string& clip : bank.names()) {
        const Clip& c = bank.clip(clip);
        EXPECT_GT(c.duration(), 0.02) << clip;
        EXPECT_LE(c.duration(), 10.0) << clip;
        float peak = 0;
        for (float x : c.samples)
            peak = std::max(peak, std::fabs(x));
        // Audible, and gentle enough that layered parts never clip.
        EXPECT_GT(peak, 0.05f) << clip;
        EXPECT_LT(peak, 0.95f) << clip;
    }
    EXPECT_FALSE(cap.contains("warning")) << cap.text();

    // The shell's file adds sounds of its own and redefines none of another file's.
    SoundBank shell;
    ASSERT_TRUE(shell.load_file(SoundBank::default_folder() + "/shell.txt"));
    SoundBank others;
    for (const auto& entry : std::filesystem::directory_iterator(SoundBank::default_folder()))
        if (entry.path().filename() != "shell.txt") others.load_file(entry.path().string());
    for (const std::string& name : shell.names())
        EXPECT_FALSE(others.has(name)) << name;
}

// The first manager made keeps the post while it lives; a later one in the same scene does
// not take it, and the next scene's manager does once the old one is gone.
TEST_F(SoundFixture, FirstManagerWinsUntilItIsGone) {
    SoundManager_Own_Kv* first = &manager();
    GameObject& extra = e.create_object("Second Manager");
    extra.add_component<AudioSource>().play_on_awake = false;
    extra.add_component<SoundManager_Own_Kv>();
    e.frame(kDt);
    EXPECT_EQ(SoundManager_Own_Kv::Instance.get(), first);
    e.load_scene("Next");
    e.frame(kDt);
    ASSERT_TRUE(SoundManager_Own_Kv::Instance);
    EXPECT_NE(SoundManager_Own_Kv::Instance.get(), first);
    EXPECT_EQ(SoundManager_Own_Kv::Instance->game_object().scene().name(), "Next");
}

// Each sound operation, called by its name, puts its clip on the one controller; a second
// sound in the same frame cuts the first, so only the last is heard.
TEST_F(SoundFixture, SoundOperationsByNamePlayOneClipAtATime) {
    struct Case {
        const char* operation;
        std::optional<int> arg;
        const char* clip;
    };
    const Case cases[] = {
        {"Celebration_New_S", 3, "Celebration3"},
        {"Task_Cmp_S_N", 3, "Task_Cmp_3"},
        {"Leve_Cmp_F", {}, "Level_Cmp_S"},
        {"b_light_on", {}, "light_on"},
        {"b_light_off", {}, "light_off"},
        {"v_o_blower", {}, "vo_blowr"},
        {"v_o_boom", {}, "vo_boom"},
        {"v_o_dust_remover", {}, "vo_dust_remover"},
        {"v_o_dust_paint_brush", {}, "vo_paintbrush"},
        {"v_o_shower", {}, "vo_shower"},
        {"v_o_spider", {}, "vo_spider_boom"},
        {"v_o_spounge", {}, "vo_spounge"},
        {"v_o_viper", {}, "vo_viper"},
        {"v_o_pluck_leaves", {}, "vo_pluck_leaves"},
        {"v_o_put_strawberry", {}, "vo_put_strawberry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        manager().Click_s();  // something already playing
        ASSERT_TRUE(call_method(manager(), c.operation, c.arg));
        EXPECT_EQ(sounding(), (std::multiset<std::string>{c.clip}));
        EXPECT_EQ(manager().controller()->clip, c.clip);
    }
    e.frame(kDt);
    EXPECT_EQ(sounding().size(), 1u);
    manager().StopSound();
    EXPECT_TRUE(sounding().empty());
    EXPECT_TRUE(manager().controller()->clip.empty());
}

// Random operations draw from their own list; an empty list or a missing entry plays nothing
// and leaves what was playing.
TEST_F(SoundFixture, RandomSoundsComeFromTheirListAndGapsPlayNothing) {
    struct Case {
        void (SoundManager_Own_Kv::*op)();
        std::vector<std::string> SoundManager_Own_Kv::*list;
    };
    const Case cases[] = {
        {&SoundManager_Own_Kv::Click_s, &SoundManager_Own_Kv::clickSound},
        {&SoundManager_Own_Kv::Part_s, &SoundManager_Own_Kv::particleSounds},
        {&SoundManager_Own_Kv::Celebration_s, &SoundManager_Own_Kv::celebrationSounds},
        {&SoundManager_Own_Kv::Task_Cmp_S, &SoundManager_Own_Kv::Task_Cmp_Sound}};
    for (const Case& c : cases) {
        const auto& list = manager().*c.list;
        std::set<std::string> heard;
        for (int i = 0; i < 60; ++i) {
            (manager().*c.op)();
            heard.insert(manager().controller()->clip);
        }
        EXPECT_EQ(heard, std::set<std::string>(list.begin(), list.end()));
    }
    manager().Leve_Cmp_F();
    manager().celebrationSounds.clear();
    manager().Celebration_s();
    log::Capture cap;
    manager().Task_Cmp_S_N(4);
    manager().Celebration_New_S(-1);
    EXPECT_TRUE(cap.contains("no entry 4"));
    EXPECT_EQ(sounding(), (std::multiset<std::string>{"Level_Cmp_S"}));
}

// Each effect operation starts its own burst (the side stars start both sides); the hit burst
// goes off where the pointer is, and the keeper call moves it back there without starting it.
TEST_F(SoundFixture, EffectOperationsStartTheirBursts) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"superb_part", {"superb_partticle"}},
        {"P_Gud_1", {"gud_1"}},
        {"P_Gud_2", {"gud_2"}},
        {"P_Hit", {"hit"}},
        {"P_Magic_Wall", {"magic_wall"}},
        {"P_Third", {"part_thread"}},
        {"P_Star_1", {"Star_1"}},
        {"P_Star_2", {"Star_2"}},
        {"P_Complete", {"complete"}},
        {"P_End", {"End"}},
        {"P_Fire_Cracker_Boom_Long", {"fire_cracker_boom_Long"}},
        {"P_Fire_Cracker_Boom", {"fire_cracker_boom"}},
        {"P_V_FX_Thin_Star", {"vfx_thin_star"}},
        {"P_Winning_Star", {"Winning_Star"}},
        {"P_Shine", {"Shine_P"}},
        {"P_Confetty", {"ConFetty_P"}},
        {"New_P_Confetty", {"ConFetty_new_P"}},
        {"New_P_shine_static", {"shine_static_P"}},
        {"New_P_shine_1_down", {"shine_1_down_P"}},
        {"New_P_shine_2_down", {"shine_2_down_P"}},
        {"New_P_shine_3_down", {"shine_3_down_P"}},
        {"New_P_Sprinkle", {"sprinkle_new_P"}},
        {"New_P_star_Mid", {"star_mid_P"}},
        {"New_P_star_Side", {"star_side_right_P", "star_side_left_P"}},
    };
    for (const auto& [op, effects] : cases) {
        SCOPED_TRACE(op);
        ASSERT_TRUE(call_method(manager(), op));
        int playing = 0;
        e.for_each_object([&](GameObject& o) {
            if (auto* ps = o.get_component<ParticleSystem>(); ps && ps->is_playing()) ++playing;
            return true;
        });
        EXPECT_EQ(playing, static_cast<int>(effects.size()));
        for (const char* name : effects)
            EXPECT_TRUE(burst(name).is_playing()) << name;
        run(0.25);  // the burst is out
        for (const char* name : effects)
            EXPECT_GT(burst(name).particle_count(), 0u) << name;
        run(2.5);  // bursts end before the next case
    }

    const Vec2 screen{900, 200};
    Input::push(InputEvent::move(screen));
    e.frame(kDt);
    manager().P_Hit_Boom();
    Vec3 want = Camera::main()->screen_to_world_point(Vec3(screen));
    Vec3 at = burst("hit_boom").transform().position();
    EXPECT_NEAR(at.x, want.x, 1e-4);
    EXPECT_NEAR(at.y, want.y, 1e-4);
    EXPECT_EQ(at.z, 0);
    EXPECT_TRUE(burst("hit_boom").is_playing());
    run(3);
    burst("hit_boom").transform().set_position({0, 0, 0});
    manager().P_Hit_Boom_S();
    EXPECT_NEAR(burst("hit_boom").transform().position().x, want.x, 1e-4);
    EXPECT_FALSE(burst("hit_boom").is_playing());
}

// The effect player's sounds are one-shots that overlap; the pouring and machine sounds switch
// the loop flag on, StopLoopTime switches it off, the rest leave it as it was.
TEST_F(SoundFixture, EffectPlayerOneShotsAndLoopFlags) {
    enum Flag { on, off, same };
    struct Case {
        const char* operation;
        const char* clip;  // nullptr: nothing plays
        Flag loop;
    };
    const Case cases[] = {
        {"BlenderMethod", "Blender", on},
        {"OvenStart_Method", "OvenStart", on},
        {"OvenCompllteMethod", "OvenComplete", same},
        {"strawAdd_Method", "StrawAdd", same},
        {"LevelComplete_Method", "LevelComplete", same},
        {"WaterPouring_Method", "Water_Pour", on},
        {"MachinePornig_Method", "Machine_Pour", on},
        {"DinkEating_Sound", "Drinking_Eating", on},
        {"SlushPouring_Method", "Slush_Pour", on},
        {"StopLoopTime", nullptr, off},
        {"fruiteCut_Method", "Fruite_Cutting_", same},
    };
    AudioSource& src = *effects().audio();
    for (bool before : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.operation << " loop before " << before);
            src.loop = before;
            rec->take_played();
            ASSERT_TRUE(call_method(effects(), c.operation));
            auto played = rec->take_played();
            if (c.clip) {
                ASSERT_EQ(played.size(), 1u);
                EXPECT_EQ(played[0].clip.rfind(c.clip, 0), 0u) << played[0].clip;
                EXPECT_FALSE(played[0].loop);  // a one-shot runs once whatever the flag
            } else {
                EXPECT_TRUE(played.empty());
            }
            EXPECT_EQ(src.loop, c.loop == on ? true : c.loop == off ? false : before);
        }
    src.stop();
    effects().BlenderMethod();
    effects().WaterPouring_Method();
    EXPECT_EQ(src.one_shots_sounding(), 2);
}

// Drag, click and effect sounds play while "ClickSound" is 1, and on a fresh install that
// never saved it (kMissing); a saved 0 and any other value keep them quiet.
TEST_F(SoundFixture, ClickSoundSwitchGatesSmallSounds) {
    const std::pair<const char*, const char*> ops[] = {{"Drag_SoundPlay", "Drag_"},
                                                       {"Click_SoundPlay", "ClickSound"},
                                                       {"effect_SoundPlay", "Effect_"}};
    for (int value : {kMissing, 0, 1, 2})
        for (const auto& [op, clip] : ops) {
            SCOPED_TRACE(testing::Message() << op << " ClickSound " << value);
            set_switch(game::keys::ClickSound, value);
            rec->take_played();
            call_method(effects(), op);
            auto played = rec->take_played();
            const bool heard = value == 1 || value == kMissing;
            ASSERT_EQ(played.size(), heard ? 1u : 0u);
            if (heard) {
                EXPECT_EQ(played[0].clip.rfind(clip, 0), 0u) << played[0].clip;
            }
        }
}

// Sound objects by name: a playing one is left alone, the once-call layers another copy, a
// name with no sound object is a trace line.
TEST_F(SoundFixture, HelperPlaysSoundObjectsByName) {
    auto& helper = *find("SoundHalper")->get_component<game::SoundHalper>();
    Scene& s = e.active_scene();
    AudioSource& cheer = game::kit::sound(s, {.name = "CelClapping", .clip = "CelClapping"});
    s.create("WelDonMy");  // no source
    e.frame(kDt);

    helper.PlaySound("CelClapping");
    EXPECT_TRUE(cheer.is_playing());
    e.frame(0.25);
    helper.PlaySound("CelClapping");
    EXPECT_DOUBLE_EQ(cheer.time(), 0.25);  // not restarted
    helper.PlaySoundOnce("CelClapping");
    EXPECT_EQ(sounding(), (std::multiset<std::string>{"CelClapping", "CelClapping"}));
    helper.StopSound("CelClapping");
    EXPECT_TRUE(sounding().empty());

    log::Capture cap;
    for (const char* name : {"WelDonMy", "trash 3Snd"}) {
        helper.PlaySound(name);
        helper.PlaySoundOnce(name);
        helper.StopSound(name);
        EXPECT_TRUE(cap.contains(std::string("Sound Not Found: ") + name)) << cap.text();
    }
    EXPECT_TRUE(sounding().empty());

    std::set<std::string> laughs;
    for (int i = 0; i < 200; ++i) {
        rec->take_played();
        helper.PlayBabyLaugh();
        auto played = rec->take_played();
        ASSERT_EQ(played.size(), 1u);
        laughs.insert(played[0].clip + "@" + std::to_string(played[0].pitch));
    }
    EXPECT_EQ(laughs.size(), 20u);  // every giggle of the twenty turns up
}

// Closing the watch-video pop-up hides it and takes away the offer button (third child of its
// second child); a pop-up of another shape is only hidden.
TEST_F(SoundFixture, ClosingTheWatchVideoPopUpRemovesItsOffer) {
    auto& helper = *find("SoundHalper")->get_component<game::SoundHalper>();
    Scene& s = e.active_scene();
    GameObject& popup = s.create("WatchVideo");
    s.create("Title", &popup.transform());
    GameObject& body = s.create("Body", &popup.transform());
    for (const char* n : {"Text", "Coins", "Offer"})
        s.create(n, &body.transform()).add_component<Button>();
    helper._WatchVideoPopUp = &popup;
    helper.ClosePopUpWatchVideo();
    e.frame(kDt);
    EXPECT_FALSE(popup.active_self());
    EXPECT_EQ(body.transform().child(2)->game_object().get_component<Button>(), nullptr);
    EXPECT_NE(body.transform().child(1)->game_object().get_component<Button>(), nullptr);

    GameObject& flat = s.create("Flat");
    helper._WatchVideoPopUp = &flat;
    helper.ClosePopUpWatchVideo();
    EXPECT_FALSE(flat.active_self());
    helper._WatchVideoPopUp = nullptr;
    helper.ClosePopUpWatchVideo();
}

// The grinder's buzz: the repeating pattern goes to the device and cancel stops it, whether
// called directly or by name.
TEST_F(SoundFixture, LoopVibrationPatternAndCancel) {
    FakeServices& fakes = Services::install_fakes();
    game::LoopVibration::LoopVibration_F();
    EXPECT_TRUE(fakes.log.contains("vibrate pattern 20,20,20,20 repeat 1"));
    EXPECT_TRUE(fakes.vibration.repeating());
    game::LoopVibration::StopVib();
    EXPECT_TRUE(fakes.log.contains("vibrate cancel"));
    EXPECT_FALSE(fakes.vibration.repeating());

    auto& by_name = e.create_object("Grinder").add_component<game::LoopVibration>();
    ASSERT_TRUE(call_method(by_name, "LoopVibration_F"));
    EXPECT_TRUE(fakes.vibration.repeating());
    ASSERT_TRUE(call_method(by_name, "StopVib"));
    EXPECT_FALSE(fakes.vibration.repeating());
}

// Music switches: the menu music follows "Music" 0 and 1 (and plays on a fresh install that
// never saved it) and leaves any other value as the scene set it; the drive plays one random
// track with music on and stops all with it off.
TEST_F(SoundFixture, MusicFollowsTheMusicSwitch) {
    struct Case {
        int music;
        bool set_playing;
        bool playing;
    };
    const Case cases[] = {{0, true, false},
                          {1, false, true},
                          {kMissing, false, true},
                          {7, true, true},
                          {7, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Music " << c.music << " playing " << c.set_playing);
        set_switch(game::keys::Music, c.music);
        GameObject& o = e.create_object("Menu Music");
        auto& src = o.add_component<AudioSource>();
        src.clip = "BgMusic";
        src.loop = true;
        src.play_on_awake = c.set_playing;
        if (c.set_playing) src.play();
        o.add_component<game::UiBgSound_Controll>();
        e.frame(kDt);
        EXPECT_EQ(src.is_playing(), c.playing);
        EXPECT_EQ(game::UiBgSound_Controll::instance.get(),
                  o.get_component<game::UiBgSound_Controll>());
        e.destroy(o);
        e.frame(kDt);
    }

    GameObject& drive = e.create_object("Drive Music");
    auto& bg = drive.add_component<game::GamePlayBgSound_Controll>();
    for (const char* clip : {"DriveMusic0", "DriveMusic1"}) {
        auto& t = game::kit::sound(e.active_scene(),
                                   {.name = clip, .clip = clip, .parent = &drive.transform()});
        t.loop = true;
        bg.bgPlay.push_back(&t);
    }
    bg.endlessPlay =
        &game::kit::sound(e.active_scene(), {.name = "Endless", .clip = "EndlessMusic"});
    std::set<std::string> picked;
    for (int i = 0; i < 40; ++i) {
        prefs().set_int(game::keys::Music, 1);
        bg.LoadSound();
        EXPECT_EQ(sounding().size(), 1u);
        picked.insert(*sounding().begin());
        bg.endlessPlay->play();
        prefs().set_int(game::keys::Music, 0);
        bg.LoadSound();
        EXPECT_TRUE(sounding().empty());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"DriveMusic0", "DriveMusic1"}));
}

// A stand-in for the drive's vehicle controller, found by its class name.
class FakeCar : public Component {
  public:
    const ClassInfo& class_info() const override {
        static const ClassInfo info("CarController");
        return info;
    }
};

// The drive's settings: the coin sound at full volume at once, the engine volume written and
// applied to the vehicle's engine sound only at the end of the first frame.
TEST_F(SoundFixture, DriveSettingsSetTheEngineVolumeAtTheEndOfTheFrame) {
    GameObject& car = e.create_object("Car");
    auto& engine_sound = car.add_component<AudioSource>();
    engine_sound.volume = 0.2f;
    car.add_component<FakeCar>();
    GameObject& o = e.create_object("Settings");
    auto& coin = o.add_component<AudioSource>();
    coin.volume = 0.3f;
    auto& loader = o.add_component<game::SettingsLoader>();
    loader.coinAudio = &coin;
    prefs().set_float(game::keys::EngineVolume, 0.1f);

    struct Probe : Component {
        float seen = -1;
        void late_update() override { seen = prefs().get_float(game::keys::EngineVolume); }
    };
    auto& probe = e.create_object("Probe").add_component<Probe>();
    e.frame(kDt);
    EXPECT_FLOAT_EQ(coin.volume, 1.0f);
    EXPECT_FLOAT_EQ(probe.seen, 0.1f);  // not yet during the frame
    EXPECT_FLOAT_EQ(prefs().get_float(game::keys::EngineVolume), 0.74f);
    EXPECT_FLOAT_EQ(engine_sound.volume, 0.74f);
}

// Timeline events: the title's events each start their source, the start animation steps
// through its list and a surplus event is only a warning.
TEST_F(SoundFixture, AnimationEventsStartTheirSources) {
    Scene& s = e.active_scene();
    GameObject& o = s.create("Title Sounds");
    auto& title = o.add_component<game::TitleSound>();
    const std::pair<const char*, game::TitleSound::Source game::TitleSound::*> events[] = {
        {"OpenBoard", &game::TitleSound::_OpenBoard}, {"Baloon11", &game::TitleSound::Baloon1},
        {"Baloon12", &game::TitleSound::Baloon2},     {"word11", &game::TitleSound::word1},
        {"word12", &game::TitleSound::word2},         {"word13", &game::TitleSound::word3},
        {"OpenGift", &game::TitleSound::openGift},    {"TitleEnd", &game::TitleSound::titleEnd}};
    for (const auto& [event, field] : events) {
        title.*field = &game::kit::sound(s, {.name = event, .clip = "word1"});
        ASSERT_TRUE(call_method(title, event));
        EXPECT_TRUE((title.*field)->is_playing()) << event;
    }

    auto& start = o.add_component<game::StartSound_Controller>();
    for (const char* clip : {"startSound0", "startSound1", "startSound2"})
        start.startSound.push_back(&game::kit::sound(s, {.name = clip, .clip = clip}));
    start.beepSoundEnd = &game::kit::sound(s, {.name = "End Beep", .clip = "beepSoundEnd"});
    rec->take_played();
    log::Capture cap;
    for (int i = 0; i < 4; ++i)
        start.OnCheckStartSoundPlay();
    start.OnCheckBeepSoundEnd();
    start.OnCheckMergePlaySound();  // not set: a trace line only
    std::vector<std::string> order;
    for (auto& p : rec->take_played())
        order.push_back(p.clip);
    EXPECT_EQ(order, (std::vector<std::string>{"startSound0", "startSound1", "startSound2",
                                               "beepSoundEnd"}));
    EXPECT_TRUE(cap.contains("start sound 3 asked for"));
}

// The cross-scene keeper: the first one stays with its bursts through a scene change and uses
// the scene's "TaskComplete" and "MyPart" effects; a keeper in the next scene does nothing.
TEST(SoundKeeperTest, FirstKeeperStaysWithItsBurstsAcrossScenes) {
    Engine e;
    auto keeper_scene = [](Scene& s) {
        GameObject& k = s.create("Keeper");
        auto& keeper = k.add_component<game::SoundManager>();
        GameObject& set = s.create("Set Burst");
        keeper._TaskCompletePart = &set.add_component<ParticleSystem>();
        for (const char* n : {"TaskComplete", "MyPart"})
            s.create(n).add_component<ParticleSystem>().main.play_on_awake = false;
    };
    e.register_scene("A", keeper_scene);
    e.register_scene("B", keeper_scene);
    e.start("A");
    e.frame(kDt);
    game::SoundManager* first = game::SoundManager::Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->_TaskCompletePart->game_object().name(), "TaskComplete");
    EXPECT_EQ(first->_LevelCompletePart->game_object().name(), "MyPart");

    e.load_scene("B");
    e.frame(kDt);
    e.frame(kDt);
    EXPECT_EQ(game::SoundManager::Instance.get(), first);
    for (const char* n : {"Keeper", "Set Burst", "MyPart"}) {
        int copies = 0;
        e.for_each_object([&](GameObject& o) {
            copies += o.name() == n && o.kept();
            return true;
        });
        EXPECT_EQ(copies, 1) << n;  // only scene A's copy is kept
    }
    // Scene A's "TaskComplete" was not kept, so the reference it took is gone with it.
    EXPECT_FALSE(first->_TaskCompletePart);
    first->TaskCompleteParticel();  // a trace line, no crash
    first->LevelCompleteParticel();
    EXPECT_TRUE(first->_LevelCompletePart->is_playing());
}

// The party stage: every button calls operations that exist and makes a sound (the two that
// leave click as they go).
TEST(PartyStageTest, EveryButtonPlaysSomething) {
    Engine e;
    game::register_scenes(e);
    ASSERT_TRUE(e.start("SelectionScene"));
    SoundBank bank;
    bank.load_folder(SoundBank::default_folder());
    for (const std::string& n : bank.names())
        audio().clips().add(n, 1.0);
    e.frame(kDt);
    NullAudioBackend* rec = audio().recorder();
    std::vector<Button*> buttons = e.find_objects_of_type<Button>();
    EXPECT_GE(buttons.size(), 16u);
    log::Capture cap;
    for (Button* b : buttons) {
        SCOPED_TRACE(b->name());
        rec->take_played();
        b->click();
        EXPECT_FALSE(rec->take_played().empty());
    }
    EXPECT_FALSE(cap.contains("warning")) << cap.text();
}

}  // namespace
