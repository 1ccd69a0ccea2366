#pragma once
// Runs the timed routines of every component.

#include <cstdint>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

struct Time;

class Scheduler {
  public:
    Scheduler() = default;
    ~Scheduler() { clear(); }
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first wait; returns a handle to it.
    RoutineHandle start(Component& owner, Routine r);
    void stop(const RoutineHandle& h);
    void stop_all(Component& owner);

    // Resumes routines whose wait is over (all waits but end_of_frame).
    void resume_due(const Time& t);
    // Resumes routines waiting for the end of the frame.
    void resume_end_of_frame(const Time& t);

    std::size_t size() const { return live_; }
    void clear();

  private:
    struct Entry {
        Routine::Handle h;
        Component* owner;
        std::uint64_t id;
        bool dead = false;
        bool running = false;
        bool cancel = false;
    };
    void run(std::size_t index);
    void kill(std::size_t index);
    void compact();
    template <class Due>
    void resume_where(const Time& t, Due due);

    std::vector<Entry> entries_;
    std::uint64_t next_id_ = 1;
    std::size_t live_ = 0;
    int depth_ = 0;
};

}  // namespace engine
