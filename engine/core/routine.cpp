/*
 * Turns waits into data: an awaiter writes a WaitState into the suspending routine's promise, and
 * the scheduler reads it to decide when to resume. Deadlines and frame numbers are taken when the
 * wait is created, not when it is awaited. Waiting on another routine shares its RoutineState,
 * whose done flag outlives the coroutine frame.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight to learn its type. It ends here, so the routine goes on
        // to its final suspend and counts as done.
        throw;
    } catch (const std::exception& e) {
        SNACK_ERROR("routine of " << (owner ? owner->name() : "?") << " stopped: " << e.what());
    } catch (...) {
        SNACK_ERROR("routine of " << (owner ? owner->name() : "?") << " stopped by an exception");
    }
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = std::move(wait);
}
}  // namespace detail

detail::WaitAwaiter wait(double seconds) {
    WaitState w;
    w.kind = WaitKind::game_time;
    w.until = Engine::current().time().time + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter wait_realtime(double seconds) {
    WaitState w;
    w.kind = WaitKind::real_time;
    w.until = Engine::current().time().unscaled_time + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter next_frame() {
    WaitState w;
    w.kind = WaitKind::next_frame;
    w.after_frame = Engine::current().time().frame_count;
    return {std::move(w)};
}

detail::WaitAwaiter end_of_frame() {
    WaitState w;
    w.kind = WaitKind::end_of_frame;
    return {std::move(w)};
}

detail::WaitAwaiter wait_until(std::function<bool()> pred) {
    WaitState w;
    w.kind = WaitKind::until;
    w.pred = std::move(pred);
    w.after_frame = Engine::current().time().frame_count;
    return {std::move(w)};
}

Routine::ChildAwaiter Routine::operator co_await() && {
    // Taken before the move below, which empties h_.
    auto st = h_ ? h_.promise().state : std::shared_ptr<RoutineState>();
    return ChildAwaiter{std::move(*this), std::move(st)};
}

bool Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
    Component* owner = parent.promise().owner;
    if (!child || !owner) return false;
    Engine::current().scheduler().start(*owner, std::move(child));
    // The child may have finished inside start(); returning false then lets the parent carry on
    // without suspending.
    if (!state || state->done) return false;
    parent.promise().wait.kind = WaitKind::child;
    parent.promise().wait.child = state;
    return true;
}

RoutineHandle::Awaiter RoutineHandle::operator co_await() const {
    return Awaiter{state_};
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle parent) noexcept {
    parent.promise().wait.kind = WaitKind::child;
    parent.promise().wait.child = state;
}

}  // namespace engine
