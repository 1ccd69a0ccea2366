/*
 * Gives tests a ready engine and a component that reports on itself. The fixture starts the engine
 * on an empty scene, and its helpers step time in fixed frames of a sixtieth of a second.
 * Recorders added to objects there write their lifecycle calls into a journal owned by the test,
 * so the order of calls across several objects can be compared as one list.
 */
#pragma once
// Small helpers shared by the runtime tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace enginetest {

inline constexpr double kFrame = 1.0 / 60.0;

// Records every lifecycle call as "name:hook" into a shared journal.
class Recorder : public engine::Component {
    SNACK_CLASS(Recorder)
  public:
    explicit Recorder(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
    int hits = 0;
    int last_arg = -1;

    void awake() override { note("awake"); }
    void on_enable() override { note("on_enable"); }
    void start() override { note("start"); }
    void fixed_update() override { note("fixed_update"); }
    void update() override { note("update"); }
    void late_update() override { note("late_update"); }
    void on_disable() override { note("on_disable"); }
    void on_destroy() override { note("on_destroy"); }

    void Hit() { ++hits; }
    void HitWith(int n) {
        ++hits;
        last_arg = n;
    }
    static void describe(engine::ClassBuilder<Recorder>& b) {
        b.method("Hit", &Recorder::Hit)
            .method("HitWith", &Recorder::HitWith)
            .field("hits", &Recorder::hits);
    }

    // Without a journal nothing is noted. The journal is not owned and has to outlive every hook
    // call, on_destroy included.
    void note(const std::string& what) {
        if (journal_) journal_->push_back(name() + ":" + what);
    }

  private:
    std::vector<std::string>* journal_;
};

// An engine with one empty scene "Test" loaded, ready for objects.
struct EngineFixture : ::testing::Test {
    engine::Engine e;
    EngineFixture() {
        e.register_scene("Test", [](engine::Scene&) {});
        e.register_scene("Other", [](engine::Scene&) {});
        e.set_build_list({"Test", "Other"});
        e.start("Test");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            e.frame(kFrame);
    }
    // Adding a half rounds to the nearest frame, as the cast alone cuts off: 0.33 seconds is 19.8
    // frames and runs 20.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
};

}  // namespace enginetest
