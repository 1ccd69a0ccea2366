#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   engine::Routine Blink::run() {
//       co_await engine::wait(0.5f);     // game time
//       co_await engine::next_frame();
//   }
//   start_routine(run());
//
// A routine runs at once until its first wait. It stops for good when its owner is
// destroyed or the owner's object is deactivated; its frame is then destroyed without being
// resumed, so code after a wait never sees a dead owner.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Component;

enum class WaitKind { none, next_frame, game_time, real_time, until, end_of_frame, child };

struct RoutineState {
    bool done = false;
};

struct WaitState {
    WaitKind kind = WaitKind::none;
    double until = 0;              // game or real time to resume at
    std::int64_t after_frame = 0;  // next_frame: resume in a later frame than this one
    std::function<bool()> pred;
    std::shared_ptr<RoutineState> child;
};

class Routine {
  public:
    struct promise_type {
        WaitState wait;
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
        Component* owner = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            state->done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(h_); }

    // `co_await other_routine();` runs the other routine (for the same owner) and resumes
    // when it has finished.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

  private:
    Handle h_;
};

// Identifies a started routine, for stop_routine() and for waiting on it.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    RoutineHandle(std::uint64_t id, std::shared_ptr<RoutineState> s)
        : id_(id), state_(std::move(s)) {}
    std::uint64_t id() const { return id_; }
    bool done() const { return !state_ || state_->done; }
    explicit operator bool() const { return id_ != 0; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

    struct Awaiter;
    Awaiter operator co_await() const;

  private:
    std::uint64_t id_ = 0;
    std::shared_ptr<RoutineState> state_;
};

namespace detail {
// Sets the wait of the suspending routine.
struct WaitAwaiter {
    WaitState wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Wait this many seconds of game time (scaled; frozen at time scale 0).
detail::WaitAwaiter wait(double seconds);
// Wait this many seconds of real time (ignores the time scale).
detail::WaitAwaiter wait_realtime(double seconds);
// Resume in the next frame.
detail::WaitAwaiter next_frame();
// Resume at the end of this frame, after late update.
detail::WaitAwaiter end_of_frame();
// Resume in the first later frame where pred() holds.
detail::WaitAwaiter wait_until(std::function<bool()> pred);

struct Routine::ChildAwaiter {
    Routine child;
    std::shared_ptr<RoutineState> state;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};

struct RoutineHandle::Awaiter {
    std::shared_ptr<RoutineState> state;
    bool await_ready() const noexcept { return !state || state->done; }
    void await_suspend(Routine::Handle parent) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
