/*
 * Checks when coroutine routines resume and when they must not. A test adds a Runner to an object,
 * starts one of its routines, which runs at once up to its first wait, and then advances the
 * engine by frames or seconds. Each routine appends to the Runner's steps as it goes, so comparing
 * that list shows both what ran and in which order. The scheduler's size shows whether a stopped
 * routine is really gone or merely silent.
 */
#include "tests/engine/test_support.h"

using namespace engine;
using enginetest::EngineFixture;

namespace {

using RoutineTest = EngineFixture;

// Runs whatever routine a test gives it and counts its steps.
struct Runner : Component {
    // Shared by all routines of one Runner, so the order of entries is the order in which they
    // ran.
    std::vector<std::string> steps;
    int touched = 0;

    Routine waits_game(double s) {
        steps.push_back("begin");
        co_await wait(s);
        steps.push_back("end");
    }
    Routine waits_real(double s) {
        co_await wait_realtime(s);
        steps.push_back("real");
    }
    // The wait comes before the entry, so the first number recorded belongs to the frame after the
    // start.
    Routine counts_frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await next_frame();
            steps.push_back("f" + std::to_string(time().frame_count));
        }
    }
    Routine at_end_of_frame() {
        co_await end_of_frame();
        steps.push_back("eof");
    }
    // The routine keeps the pointer, not the value, so the flag must outlive the routine.
    Routine until(bool* flag) {
        co_await wait_until([flag] { return *flag; });
        steps.push_back("until");
    }
    Routine touches_self_later() {
        co_await wait(0.1);
        ++touched;  // must never run once the owner is gone
        steps.push_back("touched");
    }
    Routine child() {
        co_await wait(0.1);
        steps.push_back("child");
    }
    Routine parent() {
        steps.push_back("parent-start");
        // The parent stays suspended until the child has run to its end, including the child's own
        // wait.
        co_await child();
        steps.push_back("parent-end");
    }
    // Deactivation does not cut the running step short: the body goes on to its next co_await and
    // is not resumed from there.
    Routine deactivates_self() {
        game_object().set_active(false);
        steps.push_back("after-deactivate");
        co_await next_frame();
        steps.push_back("never");
    }
    void late_update() override {
        // Adds an entry only when "eof" is already there, so an end-of-frame wait that resumed
        // before late_update would leave "late" behind it.
        if (!steps.empty() && steps.back() == "eof") steps.push_back("late");
    }
};

TEST_F(RoutineTest, WaitsResumeOnTheRightFrame) {
    struct Case {
        const char* what;
        double seconds;
        int frames_before;  // frames that must pass without the end
    };
    // The numbers follow from 60 frames a second: half a second is 30 frames, so 29 pass without
    // the end and the next one brings it. A wait of zero still takes one frame.
    const Case cases[] = {{"zero", 0.0, 0}, {"half", 0.5, 29}, {"one", 1.0, 59}};
    for (const Case& c : cases) {
        auto& r = e.create_object(c.what).add_component<Runner>();
        r.start_routine(r.waits_game(c.seconds));
        EXPECT_EQ(r.steps, std::vector<std::string>{"begin"}) << c.what;  // ran to the first wait
        frames(c.frames_before);
        EXPECT_EQ(r.steps.size(), 1u) << c.what;
        frames(1);
        EXPECT_EQ(r.steps.back(), "end") << c.what;
    }
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsNotRealOnes) {
    auto& r = e.create_object("R").add_component<Runner>();
    r.start_routine(r.waits_game(0.1));
    r.start_routine(r.waits_real(0.1));
    // Set after both routines have started, so it has to affect a wait that is already under way.
    e.set_time_scale(0);
    seconds(1);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"begin", "real"}));
    e.set_time_scale(1);
    seconds(0.2);
    EXPECT_EQ(r.steps.back(), "end");
}

TEST_F(RoutineTest, NextFrameEndOfFrameAndWaitUntil) {
    auto& r = e.create_object("R").add_component<Runner>();
    std::int64_t f = e.time().frame_count;
    r.start_routine(r.counts_frames(2));
    frames(2);
    EXPECT_EQ(r.steps,
              (std::vector<std::string>{"f" + std::to_string(f + 1), "f" + std::to_string(f + 2)}));

    r.steps.clear();
    r.start_routine(r.at_end_of_frame());
    frames(1);
    // end-of-frame waits run after late_update
    EXPECT_EQ(r.steps, (std::vector<std::string>{"eof"}));

    r.steps.clear();
    bool flag = false;
    r.start_routine(r.until(&flag));
    // The condition is false for three frames and the routine stays suspended; it resumes in the
    // first frame after the flag turns true.
    frames(3);
    EXPECT_TRUE(r.steps.empty());
    flag = true;
    frames(1);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"until"}));
}

TEST_F(RoutineTest, NeverResumesAfterItsOwnerDied) {
    // Run under AddressSanitizer: touching the freed owner would be reported.
    GameObject& a = e.create_object("A");
    auto& r = a.add_component<Runner>();
    r.start_routine(r.touches_self_later());
    EXPECT_EQ(e.scheduler().size(), 1u);
    e.destroy(a);
    frames(1);
    EXPECT_EQ(e.scheduler().size(), 0u);
    seconds(0.5);  // the wait would be over by now

    GameObject& b = e.create_object("B");
    auto& rb = b.add_component<Runner>();
    rb.start_routine(rb.touches_self_later());
    // The object lives on here, so losing the component has to be enough to end the routine.
    e.destroy(rb);  // the component alone
    seconds(0.5);
    EXPECT_EQ(e.scheduler().size(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGood) {
    GameObject& a = e.create_object("A");
    auto& r = a.add_component<Runner>();
    r.start_routine(r.touches_self_later());
    a.set_active(false);
    // Active again before a single frame has run: the routine was stopped by the deactivation
    // itself and does not come back.
    a.set_active(true);
    seconds(0.5);
    EXPECT_EQ(r.touched, 0);

    // A routine that deactivates its own object finishes its current step only.
    r.start_routine(r.deactivates_self());
    frames(3);
    EXPECT_EQ(r.steps, std::vector<std::string>{"after-deactivate"});
    EXPECT_EQ(e.scheduler().size(), 0u);
}

TEST_F(RoutineTest, DisabledComponentKeepsItsRoutines) {
    auto& r = e.create_object("A").add_component<Runner>();
    r.start_routine(r.touches_self_later());
    // Unlike deactivating the object, disabling the component leaves its waits running.
    r.set_enabled(false);
    seconds(0.5);
    EXPECT_EQ(r.touched, 1);
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    auto& r = e.create_object("A").add_component<Runner>();
    RoutineHandle h = r.start_routine(r.touches_self_later());
    r.start_routine(r.waits_game(0.2));
    // Only the routine behind this handle stops; the other one on the same component still reaches
    // its "end" below.
    r.stop_routine(h);
    EXPECT_TRUE(h.done());
    seconds(0.5);
    EXPECT_EQ(r.touched, 0);
    EXPECT_EQ(r.steps.back(), "end");
    r.start_routine(r.touches_self_later());
    r.stop_all_routines();
    seconds(0.5);
    EXPECT_EQ(r.touched, 0);
}

TEST_F(RoutineTest, AwaitingAChildRoutine) {
    auto& r = e.create_object("A").add_component<Runner>();
    r.start_routine(r.parent());
    EXPECT_EQ(r.steps, std::vector<std::string>{"parent-start"});
    seconds(0.2);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"parent-start", "child", "parent-end"}));
}

TEST_F(RoutineTest, InactiveObjectCannotStartARoutine) {
    GameObject& a = e.create_object("A");
    auto& r = a.add_component<Runner>();
    a.set_active(false);
    engine::log::Capture cap;
    RoutineHandle h = r.start_routine(r.touches_self_later());
    // The refused start gives back an empty handle, which tests as false, and leaves nothing in
    // the scheduler.
    EXPECT_FALSE(h);
    EXPECT_TRUE(cap.contains("inactive"));
    EXPECT_EQ(e.scheduler().size(), 0u);
}

}  // namespace
