#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "game/scenes/scene_kit.h"
#include "game/scenes/sound_kit.h"
#include "game/shell/GamePlayBgSound_Controll.h"
#include "game/shell/LoopVibration.h"
#include "game/shell/SettingsLoader.h"
#include "game/shell/SoundHalper.h"
#include "game/shell/SoundManager.h"
#include "game/shell/SoundManager_Own_Kv.h"
#include "game/shell/Sound_Effect.h"
#include "game/shell/StartSound_Controller.h"
#include "game/shell/TitleSound.h"
#include "game/shell/UiBgSound_Controll.h"
#include "game/shell/saved_keys.h"

using namespace engine;
using game::Sound_Effect;
using game::SoundManager_Own_Kv;

namespace {

constexpr double kDt = 1.0 / 60;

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
        e.frame(kDt);  // starts run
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
}

}  // namespace
