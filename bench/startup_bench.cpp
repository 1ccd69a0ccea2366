// Start-up: from process start to the first drawn frame, headless (the game draws the
// first scene offscreen and writes it out, then exits).

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "snack-startup-bench";
    std::filesystem::create_directories(dir);
    std::string data = (dir / "data").string();
    std::string shot = (dir / "first.png").string();
    for (auto _ : state) {
        pid_t pid = fork();
        if (pid == 0) {
            execl(SNACK_GAME_BINARY, SNACK_GAME_BINARY, "--headless", "--data-dir", data.c_str(),
                  "--screenshot", shot.c_str(), "--at", "0", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the game did not start cleanly");
    }
    state.SetLabel("goal: under 150 ms");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
