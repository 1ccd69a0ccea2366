#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/platform/audio_device.h"
#include "engine/platform/sdl_audio_backend.h"

using namespace engine;

namespace {

// A device driven by the test. A real device's thread may be inside its callback at any moment
// until the device is closed, so this one runs the callback once more as it closes: whatever
// the callback reads must still be alive then.
class HandDevice final : public AudioDevice {
  public:
    struct Log {
        int closing_fills = 0;
        float closing_peak = 0;  // the loudest sample of the callback run while closing
    };
    HandDevice(Fill fill, Log& log) : fill_(std::move(fill)), log_(log) {}
    ~HandDevice() override {
        std::vector<float> out(256, 0.0f);
        fill_(out.data(), static_cast<int>(out.size()));
        ++log_.closing_fills;
        for (float v : out)
            log_.closing_peak = std::max(log_.closing_peak, std::fabs(v));
    }
    bool ok() const override { return true; }
    int sample_rate() const override { return 44100; }
    void locked(const std::function<void()>& fn) override { fn(); }

  private:
    Fill fill_;
    Log& log_;
};

SdlAudioBackend::OpenDevice hand_device(HandDevice::Log& log) {
    return [&log](AudioDevice::Fill fill) { return std::make_unique<HandDevice>(fill, log); };
}

// At quit the owners let go in whatever order the program ends in; the device is the last
// reader of the voices and the sounds, so it has to be closed before either is freed.
TEST(SdlAudioBackendTest, TheDeviceClosesBeforeWhatItMixesIsFreed) {
    struct Case {
        const char* what;
        bool bank_released_first;  // the bank's owner is gone before the engine ends
    };
    for (const Case& c : {Case{"backend torn down while a sound plays", false},
                          Case{"bank's owner gone before the engine", true}}) {
        SCOPED_TRACE(c.what);
        HandDevice::Log log;
        auto bank = std::make_shared<SoundBank>();
        bank->define("Hum", "tone 220 2 sine");
        {
            Engine e;
            register_sound_bank_clips(*bank);
            const AudioClip* clip = audio().clips().find("Hum");
            ASSERT_NE(clip, nullptr);
            audio().set_backend(std::make_unique<SdlAudioBackend>(bank, hand_device(log)));
            audio().backend().start_voice(*clip, 1.0f, 1.0f, true);
            if (c.bank_released_first) bank.reset();
        }
        EXPECT_EQ(log.closing_fills, 1);
        EXPECT_GT(log.closing_peak, 0.0f) << "the playing sound was still being mixed";
    }
}

TEST(SdlAudioBackendTest, VoicesStartChangeAndStopWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine e;
    auto bank = std::make_shared<SoundBank>();
    bank->define("Ding", "tone 880 0.1 sine");
    register_sound_bank_clips(*bank);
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
