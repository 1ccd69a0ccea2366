#include "engine/automation/explorer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>

#include "engine/automation/runtime_hooks.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/input/pointer_area.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/visual.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_hit_source.h"

// In a sanitizer build: a leak check that reports and goes on (null in other builds).
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace engine {
namespace {

constexpr double kFrame = ScenarioRunner::kFrameTime;

// The exit code the leak checker is told to end a run with (its own default otherwise).
int leak_exit_code() {
    const char* opts = std::getenv("LSAN_OPTIONS");
    const char* at = opts ? std::strstr(opts, "exitcode=") : nullptr;
    int code = at ? std::atoi(at + 9) : 0;
    return code > 0 ? code : 23;
}

// Counts the scenes built, reloads of one name too.
class SceneLoads final : public Module {
  public:
    void on_scene_loaded(Scene& s) override {
        ++loads;
        SNACK_TRACE("crawl: loaded " << s.name() << " " << loads);
    }
    long long loads = 0;
};

// Shows something or is moved by physics, and nothing more: a tap on it does nothing.
bool only_looks(const Component& c) {
    return dynamic_cast<const Visual*>(&c) || dynamic_cast<const RectTransform*>(&c) ||
           dynamic_cast<const CanvasScaler*>(&c) || dynamic_cast<const Collider2D*>(&c) ||
           dynamic_cast<const Rigidbody2D*>(&c) || dynamic_cast<const Collider3D*>(&c) ||
           dynamic_cast<const Rigidbody*>(&c) || dynamic_cast<const PointerArea*>(&c);
}

// The pointer can land on it: a rect on a canvas or a collider. (Asking every object whether
// it is the frontmost hit would cost a hit test for each manager and sound too.)
bool pointable(const GameObject& o) {
    for (const auto& c : o.components())
        if (dynamic_cast<const RectTransform*>(c.get()) ||
            dynamic_cast<const Collider2D*>(c.get()) || dynamic_cast<const Collider3D*>(c.get()) ||
            dynamic_cast<const PointerArea*>(c.get()))
            return true;
    return false;
}

// Something on the object would answer a tap.
bool answers_taps(const GameObject& o) {
    if (!pointable(o)) return false;
    bool any = false;
    for (const auto& c : o.components()) {
        if (c->destroying() || !c->enabled()) continue;
        // A control switched off does nothing, whatever else sits beside it.
        if (auto* s = dynamic_cast<const Selectable*>(c.get())) {
            if (!s->interactable) return false;
            any = true;
        } else if (!only_looks(*c)) {
            any = true;
        }
    }
    return any;
}

std::string path_of(GameObject& o) {
    std::string path = o.name();
    for (Transform* p = o.transform().parent(); p; p = p->parent())
        path = p->game_object().name() + "/" + path;
    return path;
}

}  // namespace

Explorer::Explorer(Engine& engine, ScenarioHooks hooks)
    : engine_(engine), hooks_(std::move(hooks)) {
    engine_.ensure_module<SceneLoads>();
    Input::get();
}

std::string Explorer::scene() const {
    return engine_.active_scene().name();
}

long long Explorer::scene_loads() const {
    return engine_.module<SceneLoads>()->loads;
}

std::vector<PlayTarget> Explorer::targets() const {
    std::vector<PlayTarget> out;
    UiHitSource::Scan scan;
    engine_.for_each_object([&](GameObject& o) {
        if (o.destroying() || !o.active_in_hierarchy() || !answers_taps(o)) return true;
        std::optional<Vec2> at = hooks_.tap_point ? hooks_.tap_point(o) : std::nullopt;
        if (!at) at = o.transform().position().xy();
        Vec2 screen = world_to_screen(*at);
        if (screen.x < 0 || screen.y < 0 || screen.x > Screen::width() ||
            screen.y > Screen::height())
            return true;
        PointerHit hit = PointerHitSources::frontmost(screen);
        if (hit.object != &o) return true;
        out.push_back({o.name(), path_of(o), *at, hit.ui});
        return true;
    });
    return out;
}

Vec2 Explorer::screen_point(float fx, float fy) {
    return screen_to_world(
        {fx * static_cast<float>(Screen::width()), fy * static_cast<float>(Screen::height())});
}

void Explorer::tap(Vec2 world) {
    hooks_.pointer_down(world);
    engine_.frame(kFrame);
    hooks_.pointer_up();
    engine_.frame(kFrame);
}

void Explorer::drag(Vec2 from, Vec2 to, double seconds) {
    hooks_.pointer_down(from);
    engine_.frame(kFrame);
    int steps = std::max(1, static_cast<int>(seconds / kFrame));
    for (int i = 1; i <= steps; ++i) {
        hooks_.pointer_move(Vec2::lerp_unclamped(from, to, static_cast<float>(i) / steps));
        engine_.frame(kFrame);
    }
    hooks_.pointer_up();
    engine_.frame(kFrame);
}

void Explorer::back_key() {
    hooks_.key("escape", true);
    engine_.frame(kFrame);
    hooks_.key("escape", false);
    engine_.frame(kFrame);
}

bool Explorer::run(double seconds, bool stop_on_change) {
    long long before = scene_loads();
    for (double t = 0; t < seconds - 1e-9 && !engine_.quit_requested(); t += kFrame) {
        engine_.frame(kFrame);
        if (stop_on_change && scene_loads() != before) return true;
    }
    return scene_loads() != before;
}

WayOn Explorer::way_on(double patience) {
    if (!targets().empty()) return {true, "something to tap"};
    long long before = scene_loads();
    back_key();
    run(1.0, true);
    if (scene_loads() != before || !targets().empty()) return {true, "the back key"};
    // A timer: one short step at a time, so the wait ends as soon as there is a way on.
    for (double t = 0; t < patience; t += 0.5) {
        run(0.5, true);
        if (scene_loads() != before || !targets().empty()) return {true, "a timer"};
    }
    return {false, ""};
}

std::string Branch::how() const {
    if (!killed) return "exit " + std::to_string(code);
    int sig = code - 128;
    const char* name = strsignal(sig);
    return "signal " + std::to_string(sig) + (name ? std::string(" (") + name + ")" : "");
}

Branch run_apart(const std::function<int(std::ostream& report)>& branch) {
    return finish_apart(start_apart(branch));
}

StartedBranch start_apart(const std::function<int(std::ostream& report)>& branch) {
    StartedBranch started;
    // Buffered output would otherwise be written twice, once by each process.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    int fds[2];
    if (pipe(fds) != 0) {
        started.failed.code = 1;
        started.failed.report = std::string("no pipe: ") + std::strerror(errno);
        return started;
    }
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        started.failed.code = 1;
        started.failed.report = std::string("no child process: ") + std::strerror(errno);
        return started;
    }
    if (pid == 0) {
        close(fds[0]);
        std::ostringstream report;
        int code = branch(report);
        std::string text = report.str();
        for (std::size_t done = 0; done < text.size();) {
            ssize_t n = write(fds[1], text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        close(fds[1]);
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        // The branch ends without tearing the game down (its parent still owns it); a leak
        // it made is still worth a report. The sanitizers' exit code is theirs to give.
        if (__lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check() != 0 &&
            code == 0)
            code = leak_exit_code();
        _exit(code);
    }
    close(fds[1]);
    started.pid = pid;
    started.fd = fds[0];
    return started;
}

Branch finish_apart(StartedBranch started) {
    if (started.pid < 0) return started.failed;
    Branch result;
    char buf[4096];
    for (;;) {
        ssize_t n = read(started.fd, buf, sizeof buf);
        if (n > 0) {
            result.report.append(buf, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    close(started.fd);
    int status = 0;
    while (waitpid(started.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        result.killed = true;
        result.code = 128 + WTERMSIG(status);
    } else {
        result.code = WEXITSTATUS(status);
    }
    return result;
}

}  // namespace engine
