// Start-up: from process start (before the game's libraries load) to its first drawn frame,
// the game started fresh each time. The game writes a byte to a pipe when the frame is drawn
// and another when the screenshot is written (app/progress_signal.h), so the table's time is
// the first frame alone and the PNG writing is a counter of its own.
//   - headless: the first scene drawn offscreen and written out;
//   - window: one frame in a window (the offscreen video driver when there is no display);
//   - cold: headless with the picture cache emptied before every start.
// Warm runs have the picture cache filled by one start before the timing.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

enum class Start { headless, window, cold };

struct Times {
    double first_frame = -1, png = -1, exit = 0;
    bool ok = false;
};

Times start_game(Start kind, const fs::path& dir) {
    int pipe_fd[2];
    if (pipe(pipe_fd) != 0) return {};
    std::string fd_var = "SNACK_PROGRESS_FD=" + std::to_string(pipe_fd[1]);
    std::vector<std::string> env_text = {fd_var};
    bool own_driver =
        kind == Start::window && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    if (own_driver) env_text.push_back("SDL_VIDEODRIVER=offscreen");
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "SNACK_PROGRESS_FD=", 18) != 0 &&
            !(own_driver && std::strncmp(*e, "SDL_VIDEODRIVER=", 16) == 0))
            env_text.emplace_back(*e);
    std::vector<char*> env;
    for (auto& s : env_text)
        env.push_back(s.data());
    env.push_back(nullptr);

    std::string data = (dir / "data").string(), shot = (dir / "first.png").string();
    std::vector<std::string> args = {SNACK_GAME_BINARY, "--fresh", "--data-dir", data};
    if (kind == Start::window)
        args.insert(args.end(), {"--frames", "1"});
    else
        args.insert(args.end(), {"--headless", "--screenshot", shot, "--at", "0"});
    std::vector<char*> argv;
    for (auto& s : args)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    auto t0 = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        close(pipe_fd[0]);
        execve(SNACK_GAME_BINARY, argv.data(), env.data());
        _exit(127);
    }
    close(pipe_fd[1]);
    Times t;
    auto since = [&] { return std::chrono::duration<double>(Clock::now() - t0).count(); };
    char c = 0;
    while (read(pipe_fd[0], &c, 1) == 1) {
        if (c == 'f' && t.first_frame < 0) t.first_frame = since();
        if (c == 'p' && t.png < 0) t.png = since() - t.first_frame;
    }
    close(pipe_fd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    t.exit = since();
    t.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && t.first_frame >= 0;
    return t;
}

void start_to_first_frame(benchmark::State& state, Start kind) {
    auto dir = fs::temp_directory_path() / ("snack-startup-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    if (kind != Start::cold) start_game(kind, dir);  // fills the picture cache
    double png = 0, exit = 0;
    for (auto _ : state) {
        if (kind == Start::cold) fs::remove_all(dir / "data" / "cache");
        Times t = start_game(kind, dir);
        if (!t.ok) {
            state.SkipWithError("the game did not start cleanly");
            break;
        }
        state.SetIterationTime(t.first_frame);
        png += std::max(t.png, 0.0);
        exit += t.exit;
    }
    double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    if (kind != Start::window) state.counters["png_write_ms"] = png * 1000 / n;
    state.counters["to_exit_ms"] = exit * 1000 / n;
    state.SetLabel(kind == Start::cold ? "empty picture cache" : "goal: under 100 ms");
    fs::remove_all(dir);
}

void BM_StartToFirstFrame_Headless(benchmark::State& s) {
    start_to_first_frame(s, Start::headless);
}
void BM_StartToFirstFrame_Window(benchmark::State& s) {
    start_to_first_frame(s, Start::window);
}
void BM_StartToFirstFrame_Cold(benchmark::State& s) {
    start_to_first_frame(s, Start::cold);
}
BENCHMARK(BM_StartToFirstFrame_Headless)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK(BM_StartToFirstFrame_Window)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK(BM_StartToFirstFrame_Cold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
