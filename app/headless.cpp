/*
 * Plays the game without a window, either for a counted number of frames or as a scenario file
 * directs, and returns an exit code. Time comes from a virtual clock or the scenario runner, and a
 * picture is drawn only when a screenshot is asked for. In both runs begin_recording comes before
 * the game starts playing, so that later lines have a recording to go to.
 */
#include "app/headless.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/game_entry.h"
#include "app/presenter.h"
#include "app/progress_signal.h"
#include "app/recording.h"
#include "app/store_setup.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/render/sdl_frame_renderer.h"

namespace app {
namespace {

// The headless screen: an offscreen surface of the screen's size, made on first use.
class OffscreenScreen {
  public:
    explicit OffscreenScreen(std::filesystem::path raster_cache)
        : raster_cache_(std::move(raster_cache)) {}
    bool shoot(engine::Engine& engine, const std::string& path, std::string& why) {
        int w = engine::Screen::width(), h = engine::Screen::height();
        if (!target_ || target_->width() != w || target_->height() != h) {
            // The presenter draws with the old target's renderer, so it has to go before that
            // target is replaced.
            presenter_.reset();
            target_ = std::make_unique<engine::OffscreenTarget>(w, h);
            if (!target_->ok()) {
                why = std::string("no offscreen surface: ") + SDL_GetError();
                return false;
            }
            presenter_ = std::make_unique<Presenter>(target_->renderer(), raster_cache_);
        }
        presenter_->draw(engine, w, h, nullptr);
        signal_progress('f');
        if (!presenter_->screenshot(path, w, h)) {
            why = "could not write " + path;
            return false;
        }
        signal_progress('p');
        return true;
    }

  private:
    std::filesystem::path raster_cache_;
    std::unique_ptr<engine::OffscreenTarget> target_;
    // Declared after target_ so that it is destroyed first, while its renderer still exists.
    std::unique_ptr<Presenter> presenter_;
};

}  // namespace

int run_headless(engine::Engine& engine, const Options& opt) {
    std::string first = opt.scene.empty() ? engine.build_list().front() : opt.scene;
    begin_recording(engine, opt);
    if (!engine.start(first)) return 2;
    record_line(engine, {"start", first});
    engine::VirtualClock clock;
    // --frames wins over --seconds, and with neither the run lasts 600 frames. At 60 frames a
    // second, --seconds 2.5 gives 150.
    long long frames = opt.frames    ? *opt.frames
                       : opt.seconds ? std::llround(*opt.seconds * 60.0)
                                     : 600;
    // A screenshot overrides both limits: the default --at of 1.0 stops after 60 frames. If the
    // game quits earlier, the picture shows the state it quit in.
    if (!opt.screenshot.empty()) frames = std::llround(opt.at * 60.0);
    for (long long i = 0; i < frames && !engine.quit_requested(); ++i)
        engine.frame(clock.next_frame_time());
    int rc = 0;
    if (!opt.screenshot.empty()) {
        OffscreenScreen screen(raster_cache_folder(opt));
        std::string why;
        if (!screen.shoot(engine, opt.screenshot, why)) {
            std::fprintf(stderr, "error: screenshot: %s\n", why.c_str());
            rc = 1;
        } else {
            std::printf("wrote %s\n", opt.screenshot.c_str());
        }
    }
    std::printf("ran %lld frames, scene '%s'\n", static_cast<long long>(engine.time().frame_count),
                engine.active_scene().name().c_str());
    return rc;
}

int run_scenario(engine::Engine& engine, const Options& opt, engine::FakeServices& fakes) {
    OffscreenScreen screen(raster_cache_folder(opt));
    engine::ScenarioHooks hooks = game::scenario_hooks(engine, &fakes);
    // The hook holds screen and engine by reference, so screen must outlive the runner; being
    // declared first ensures that.
    hooks.screenshot = [&](const std::string& path, std::string& why) {
        return screen.shoot(engine, path, why);
    };
    engine::ScenarioRunner runner(engine, hooks, std::cout);
    if (!runner.load_file(opt.scenario)) return 2;
    begin_recording(engine, opt);
    // record_line does nothing when no recorder is installed, so the observer is set with or
    // without --record.
    runner.set_line_observer([&](const std::vector<std::string>& w) { record_line(engine, w); });
    int rc = runner.run();
    // What tools/flow-speed.sh divides by the wall time.
    std::cout << "game time " << engine.time().unscaled_time << " s\n";
    return rc;
}

}  // namespace app
