/*
 * Drives coroutines through one vector of entries: start appends and runs, resume_where walks the
 * entries and resumes those that are due, and kill destroys a frame but leaves its entry marked
 * dead. Entries are reached by index because a resumed routine may start others and reallocate the
 * vector. While depth_ is above zero, compact removes nothing, so indexes held further up the
 * stack stay valid.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

RoutineHandle Scheduler::start(Component& owner, Routine r) {
    Routine::Handle h = r.release();
    // Set before the first run, since awaiting a child reads the owner. The routine passed in must
    // hold a coroutine.
    h.promise().owner = &owner;
    auto state = h.promise().state;
    std::uint64_t id = next_id_++;
    entries_.push_back(Entry{h, &owner, id});
    ++live_;
    ++owner.routine_count_;
    run(entries_.size() - 1);
    return RoutineHandle(id, std::move(state));
}

void Scheduler::run(std::size_t index) {
    ++depth_;
    Routine::Handle h = entries_[index].h;
    entries_[index].running = true;
    // Cleared so that a kind still none after the resume means the routine suspended without
    // naming a wait.
    h.promise().wait = WaitState{};
    h.resume();
    Entry& e = entries_[index];  // the vector may have grown meanwhile
    e.running = false;
    // A finished coroutine stays suspended at its end, so its frame still has to be destroyed
    // here.
    if (h.done() || e.cancel) {
        kill(index);
    } else if (h.promise().wait.kind == WaitKind::none) {
        // A bare suspension waits one frame.
        h.promise().wait.kind = WaitKind::next_frame;
    }
    --depth_;
}

void Scheduler::kill(std::size_t index) {
    Entry& e = entries_[index];
    if (e.dead) return;
    // Marked before the frame goes, so a stop() called from a destructor inside it skips this
    // entry.
    e.dead = true;
    e.h.promise().state->done = true;
    e.h.destroy();
    --live_;
    --e.owner->routine_count_;
}

void Scheduler::stop(const RoutineHandle& handle) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.id != handle.id() || e.dead) continue;
        // A running coroutine cannot be destroyed; run() kills it once it suspends.
        if (e.running)
            e.cancel = true;
        else
            kill(i);
        return;
    }
}

void Scheduler::stop_all(Component& owner) {
    if (owner.routine_count_ == 0) return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.owner != &owner || e.dead) continue;
        if (e.running)
            e.cancel = true;
        else
            kill(i);
    }
}

template <class Due>
void Scheduler::resume_where(const Time& t, Due due) {
    ++depth_;
    // Routines started during the walk have already run to their first wait, so they are left for
    // the next walk.
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].dead) continue;
        Entry& e = entries_[i];
        if (!e.owner->game_object().active_in_hierarchy()) {
            kill(i);
            continue;
        }
        if (due(e.h.promise().wait, t)) run(i);
    }
    --depth_;
    compact();
}

void Scheduler::resume_due(const Time& t) {
    resume_where(t, [](WaitState& w, const Time& now) {
        switch (w.kind) {
            case WaitKind::none:
            case WaitKind::next_frame:
                return now.frame_count > w.after_frame;
            case WaitKind::game_time:
                return now.time >= w.until - Time::kSlack;
            case WaitKind::real_time:
                return now.unscaled_time >= w.until - Time::kSlack;
            case WaitKind::until:
                return now.frame_count > w.after_frame && w.pred && w.pred();
            case WaitKind::child:
                return !w.child || w.child->done;
            case WaitKind::end_of_frame:
                return false;
        }
        return false;
    });
}

void Scheduler::resume_end_of_frame(const Time& t) {
    resume_where(t, [](WaitState& w, const Time&) { return w.kind == WaitKind::end_of_frame; });
}

void Scheduler::compact() {
    if (depth_ > 0) return;
    // Sweeps once 64 entries are dead or the dead are at least as many as the living: with 10
    // live, 9 dead stay and 10 are swept.
    if (entries_.size() - live_ < 64 && entries_.size() - live_ < live_) return;
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
        entries_.end());
}

void Scheduler::clear() {
    // kill() lowers the owner's count, so owners of live routines must still exist.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].dead) kill(i);
    entries_.clear();
    live_ = 0;
}

}  // namespace engine
