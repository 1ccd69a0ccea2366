// The game run as a player or a developer runs it: a play recorded with --record, replayed
// headless on a data folder of its own, goes through the same scenes in the same order and
// leaves the same saved values.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/sqlite_pref_store.h"

namespace fs = std::filesystem;

namespace {

const std::string kGame = SNACK_GAME_BINARY;
const fs::path kSource = SNACK_SOURCE_DIR;

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome run(const std::string& command) {
    Outcome r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p))
        r.output.append(buf, n);
    int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string shell_word(const fs::path& p) {
    return "'" + p.string() + "'";
}

// The scenes in the order they were loaded, from a run with --trace.
std::vector<std::string> scenes_loaded(const std::string& trace) {
    std::vector<std::string> scenes;
    std::istringstream in(trace);
    const std::string head = "scene '", tail = "' loaded";
    for (std::string line; std::getline(in, line);) {
        auto a = line.find(head), b = line.find(tail);
        if (a != std::string::npos && b != std::string::npos && b > a)
            scenes.push_back(line.substr(a + head.size(), b - a - head.size()));
    }
    return scenes;
}

std::map<std::string, engine::PrefValue> saved(const fs::path& data_dir) {
    engine::SqlitePrefStore store(data_dir / "prefs.sqlite");
    return {store.values().begin(), store.values().end()};
}

struct RecordReplay : ::testing::Test {
    fs::path work;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        work = fs::temp_directory_path() / ("snack-record-" + std::string(info->name()));
        fs::remove_all(work);
        fs::create_directories(work / "replay");
        // The replay's folder holds progress of its own, which the recording must set aside.
        engine::SqlitePrefStore other(work / "replay" / "prefs.sqlite");
        other.set_int("TotalCoin", 999);
        other.save();
    }
    fs::path recording() const { return work / "play.scn"; }

    // Replays the recording and compares it with the recorded run.
    void expect_same_end(const Outcome& recorded, const std::string& must_visit) {
        ASSERT_EQ(recorded.status, 0) << recorded.output;
        Outcome replay =
            run(kGame + " --headless --trace --data-dir " + shell_word(work / "replay") +
                " --scenario " + shell_word(recording()));
        ASSERT_EQ(replay.status, 0) << replay.output;
        std::vector<std::string> live = scenes_loaded(recorded.output);
        EXPECT_EQ(scenes_loaded(replay.output), live);
        EXPECT_NE(std::find(live.begin(), live.end(), must_visit), live.end())
            << "the play never reached " << must_visit << "\n"
            << recorded.output;
        auto live_values = saved(work / "live");
        EXPECT_FALSE(live_values.empty());
        EXPECT_EQ(saved(work / "replay"), live_values);
    }
};

// A scripted play through the first station, recorded, then replayed from the recording.
TEST_F(RecordReplay, AScriptedPlayReplaysToTheSameEnd) {
    Outcome recorded =
        run(kGame + " --headless --trace --fresh --data-dir " + shell_word(work / "live") +
            " --record " + shell_word(recording()) + " --scenario " +
            shell_word(kSource / "tests/app/first_station_play.scn"));
    expect_same_end(recorded, "2_Meat_Mixing");
}

// A play in the real window, under a virtual X display, with the mouse moved and clicked
// from outside as a player would.
TEST_F(RecordReplay, AWindowPlayReplaysHeadlessToTheSameEnd) {
    if (run("command -v xvfb-run && command -v xdotool").status != 0)
        GTEST_SKIP() << "xvfb-run or xdotool is missing (tools/install-deps.sh installs them)";
    Outcome recorded = run("xvfb-run -a -s '-screen 0 1280x720x24' bash " +
                           shell_word(kSource / "tests/app/window_play.sh") + " " +
                           shell_word(kGame) + " " + shell_word(work));
    if (recorded.output.find("Xvfb failed to start") != std::string::npos)
        GTEST_SKIP() << recorded.output;
    EXPECT_EQ(recorded.output.find("running headless"), std::string::npos) << recorded.output;
    expect_same_end(recorded, "Order_Scene");
}

}  // namespace
