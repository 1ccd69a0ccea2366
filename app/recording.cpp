/*
 * Keeps a play recorder as an engine module for the length of a run. open_recording installs it,
 * and the other functions look it up and do nothing when it is absent, so callers need not check
 * for --record.
 */
#include "app/recording.h"

#include <filesystem>
#include <fstream>

#include "engine/automation/play_recorder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace app {

bool open_recording(engine::Engine& engine, const Options& opt) {
    if (opt.record.empty()) return true;
    std::error_code ec;
    // Must come before the file is opened, since opening empties it. The comparison is by file,
    // not by spelling, so another path to the same scenario is caught.
    if (!opt.scenario.empty() && std::filesystem::equivalent(opt.record, opt.scenario, ec)) {
        SNACK_ERROR("--record " << opt.record << " would overwrite the scenario being played");
        return false;
    }
    auto file = std::make_unique<std::ofstream>(opt.record, std::ios::trunc);
    if (!*file) {
        SNACK_ERROR("--record: cannot write " << opt.record);
        return false;
    }
    engine.ensure_module<engine::PlayRecorder>(engine, std::move(file));
    return true;
}

void begin_recording(engine::Engine& engine, const Options& opt) {
    if (auto* rec = engine.module<engine::PlayRecorder>())
        rec->begin(opt.seed.value_or(engine::Random::kDefaultSeed));
}

void record_line(engine::Engine& engine, const std::vector<std::string>& words) {
    if (auto* rec = engine.module<engine::PlayRecorder>()) rec->scenario_line(words);
}

bool finish_recording(engine::Engine& engine) {
    auto* rec = engine.module<engine::PlayRecorder>();
    if (!rec) return true;
    rec->finish();
    // Tested after finish(), so a failure in the last writes counts too.
    if (rec->stream()) return true;
    SNACK_ERROR("--record: writing the recording failed");
    return false;
}

}  // namespace app
