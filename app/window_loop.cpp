#include "app/window_loop.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "app/presenter.h"
#include "app/progress_signal.h"
#include "app/recording.h"
#include "app/store_setup.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/frame/ad_overlay.h"
#include "engine/input/input.h"
#include "engine/platform/real_clock.h"
#include "engine/platform/sdl_audio_backend.h"
#include "engine/platform/sdl_window.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "engine/services/desktop_services.h"
#include "engine/speech/speech.h"

namespace app {
namespace {

// Beside the pictures' cache, in the data folder.
std::filesystem::path speech_cache_folder(const Options& opt) {
    std::filesystem::path data = opt.data_dir.empty() ? engine::SqlitePrefStore::default_folder()
                                                      : std::filesystem::path(opt.data_dir);
    return data / "cache" / "speech";
}

}  // namespace

const engine::SpeechLines& voice_lines() {
    static const engine::SpeechLines lines = [] {
        engine::SpeechLines l;
        l.load_file(engine::SpeechLines::default_file());
        return l;
    }();
    return lines;
}

bool run_window(engine::Engine& engine, const Options& opt, engine::DesktopServices& services,
                std::shared_ptr<engine::SoundBank> bank) {
    engine::SdlWindow window("Snack Shack", 1280, 720);
    if (!window.ok()) {
        SNACK_WARN("no window (" << window.error() << "); running headless");
        return false;
    }
    // Without a display SDL quietly falls back to an invisible window; the headless run is
    // the honest form of that (unless someone asked for that driver on purpose).
    const char* driver = SDL_GetCurrentVideoDriver();
    bool invisible =
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    if (invisible && !std::getenv("SDL_VIDEODRIVER")) {
        SNACK_WARN("no display; running headless");
        return false;
    }
    engine::Screen::set_size(window.width(), window.height());
    Presenter presenter(window.renderer(), raster_cache_folder(opt));

    auto backend = std::make_unique<engine::SdlAudioBackend>(std::move(bank));
    if (backend->ok()) {
        // Spoken prompts are made where they are heard: headless runs and scenarios keep the
        // tunes (their checks go by clip name), so they never wait on the synthesiser.
        backend->speak_with(std::make_unique<engine::Speech>(
            voice_lines(), speech_cache_folder(opt), engine::make_flite_voice()));
        engine::audio().set_backend(std::move(backend));
    }

    std::string first = opt.scene.empty() ? engine.build_list().front() : opt.scene;
    begin_recording(engine, opt);
    if (!engine.start(first)) return true;
    record_line(engine, {"start", first});

    engine::WindowEvents ev;
    auto& ads = services.ads;
    ev.pointer_down = [&](int finger, engine::Vec2 p) {
        if (engine::ad_placeholder_press(ads, p, window.width(), window.height())) return;
        engine::Input::push(engine::InputEvent::down(p, finger));
    };
    ev.pointer_move = [](int finger, engine::Vec2 p) {
        engine::Input::push(engine::InputEvent::move(p, finger));
    };
    ev.pointer_up = [](int finger, engine::Vec2 p) {
        engine::Input::push(engine::InputEvent::up(p, finger));
    };
    ev.key = [](const std::string& name, bool down) {
        if (auto k = engine::key_from_name(name))
            engine::Input::push(down ? engine::InputEvent::key_down(*k)
                                     : engine::InputEvent::key_up(*k));
    };
    ev.resized = [](int w, int h) { engine::Screen::set_size(w, h); };
    ev.paused = [&](bool paused) {
        if (paused) engine::Input::release_all();
        engine.set_paused(paused);
    };
    ev.quit = [&] {
        finish_recording(engine);
        engine.quit();
    };

    // A recorded play runs on the replay's fixed frame: every frame is 1/60 s of game time
    // whatever the wall clock says, so the drive and the claw, stepped by frame time, move the
    // same when the file is replayed. The loop below still keeps to 60 frames a second, so the
    // game plays at its usual speed unless a frame runs late, when it slows instead of jumping.
    engine::RealClock wall_clock;
    engine::VirtualClock fixed_clock;
    engine::Clock& clock =
        opt.record.empty() ? static_cast<engine::Clock&>(wall_clock) : fixed_clock;
    const Uint64 frame_ticks = SDL_GetPerformanceFrequency() / 60;
    // --frames / --seconds end a windowed run too (handy for trying the window out).
    long long limit = opt.frames    ? *opt.frames
                      : opt.seconds ? static_cast<long long>(*opt.seconds * 60)
                                    : -1;
    // --screenshot in the window: the window's own picture at --at seconds of frames.
    const long long shot_frame = opt.screenshot.empty() ? -1 : std::llround(opt.at * 60.0);
    for (long long n = 0; !engine.quit_requested() && (limit < 0 || n < limit); ++n) {
        Uint64 started = SDL_GetPerformanceCounter();
        window.pump(ev);
        if (engine.quit_requested()) break;
        engine.frame(clock.next_frame_time());
        presenter.draw(engine, window.width(), window.height(), &ads);
        if (n == shot_frame) {
            bool ok = presenter.screenshot(opt.screenshot, window.width(), window.height());
            std::printf(ok ? "wrote %s\n" : "error: screenshot: %s not written\n",
                        opt.screenshot.c_str());
        }
        if (auto req = services.sharing.take_capture_request()) {
            bool ok = presenter.screenshot(req->path, window.width(), window.height());
            if (req->done) req->done(req->path, ok);
        }
        window.present();
        if (n == 0) signal_progress('f');
        // Keep to 60 frames a second when the display does not pace us.
        Uint64 spent = SDL_GetPerformanceCounter() - started;
        if (spent < frame_ticks)
            SDL_Delay(
                static_cast<Uint32>((frame_ticks - spent) * 1000 / SDL_GetPerformanceFrequency()));
    }
    return true;
}

}  // namespace app
