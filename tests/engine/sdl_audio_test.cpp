#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/platform/sdl_audio_backend.h"

using namespace engine;

namespace {

TEST(SdlAudioBackendTest, VoicesStartChangeAndStopWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine e;
    SoundBank bank;
    bank.define("Ding", "tone 880 0.1 sine");
    register_sound_bank_clips(bank);
    const AudioClip* clip = audio().clips().find("Ding");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->duration, 0.1, 0.01);
    SdlAudioBackend backend(bank);
    VoiceId a = backend.start_voice(*clip, 0.5f, 1.0f, true);
    VoiceId b = backend.start_voice(*clip, 1.0f, 2.0f, false);
    EXPECT_NE(a, b);
    backend.pause_voice(a, true);
    backend.set_voice_volume(a, 0.2f);
    backend.set_master_volume(0.5f);
    backend.stop_voice(a);
    backend.stop_voice(12345);  // unknown voices are ignored
}

}  // namespace
