/*
 * Checks when component callbacks run: on creation, activation, enabling and destruction, and in
 * which order within a frame. Most tests hand components a pointer to one Journal, step the
 * fixture's engine e, and compare the strings collected. Entries are appended as the callbacks
 * run, so a comparison checks order as well as presence, and clearing the journal marks where the
 * interesting part begins. The other tests use counters and the engine's clock to check fixed
 * steps, the time scale and the frame cap.
 */
#include <algorithm>

#include "tests/engine/test_support.h"

using namespace engine;
using enginetest::EngineFixture;
using enginetest::Recorder;
using Journal = std::vector<std::string>;

namespace {

using LifecycleTest = EngineFixture;

// Keeps the entries of one object, in order, with the prefix removed: for "C", the entry
// "C:on_disable" becomes "on_disable". The colon is part of the match, so an object whose name
// merely begins with the same letters is left out.
Journal only(const Journal& j, const std::string& who) {
    Journal out;
    for (auto& s : j)
        if (s.rfind(who + ":", 0) == 0) out.push_back(s.substr(who.size() + 1));
    return out;
}

TEST_F(LifecycleTest, OrderOfTheFirstFrames) {
    Journal j;
    e.create_object("A").add_component<Recorder>(&j);
    // Both callbacks run inside add_component, before any frame. The start callback waits for the
    // next frame.
    EXPECT_EQ(j, (Journal{"A:awake", "A:on_enable"}));
    j.clear();
    frames(1);
    // 1/60 s is less than a fixed step, so no fixed_update in the first frame.
    EXPECT_EQ(j, (Journal{"A:start", "A:update", "A:late_update"}));
    j.clear();
    // Two frames add up to 0.033 s, which is enough for one step of 0.02 s. The fixed update runs
    // ahead of the ordinary update.
    frames(1);
    EXPECT_EQ(j, (Journal{"A:fixed_update", "A:update", "A:late_update"}));
}

TEST_F(LifecycleTest, ObjectCreatedMidFrameStartsNextFrame) {
    Journal j;
    struct Spawner : Component {
        Journal* j;
        bool done = false;
        explicit Spawner(Journal* jj) : j(jj) {}
        void update() override {
            // Update runs every frame, so without this flag the second frame would create another
            // "Late" and add its entries to the journal.
            if (done) return;
            done = true;
            create_object("Late").add_component<Recorder>(j);
        }
    };
    e.create_object("S").add_component<Spawner>(&j);
    frames(1);
    // The new object wakes at once, in the middle of the update stage, but it gets no start,
    // update or late_update in the frame that created it.
    EXPECT_EQ(j, (Journal{"Late:awake", "Late:on_enable"}));
    j.clear();
    frames(1);
    // Start comes before the first fixed update, so a script can prepare its state there and use
    // it in either kind of update.
    EXPECT_EQ(only(j, "Late"), (Journal{"start", "fixed_update", "update", "late_update"}));
}

TEST_F(LifecycleTest, DeactivateAndReactivate) {
    Journal j;
    GameObject& p = e.create_object("P");
    GameObject& c = e.create_object("C", &p.transform());
    // The recorder sits on the child while the parent is switched, so the entries show that the
    // active state reaches down the hierarchy.
    c.add_component<Recorder>(&j);
    frames(1);
    j.clear();
    p.set_active(false);
    EXPECT_EQ(j, (Journal{"C:on_disable"}));
    frames(2);
    EXPECT_EQ(j, (Journal{"C:on_disable"}));  // no updates while inactive
    p.set_active(true);
    // Reactivation calls on_enable immediately and does not repeat awake.
    EXPECT_EQ(j, (Journal{"C:on_disable", "C:on_enable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    Journal j;
    GameObject& a = e.create_object("A");
    // The object has to be inactive before the component is added. Otherwise awake would run
    // inside add_component and there would be nothing left to postpone.
    a.set_active(false);
    a.add_component<Recorder>(&j);
    frames(2);
    EXPECT_TRUE(j.empty());
    a.set_active(true);
    EXPECT_EQ(j, (Journal{"A:awake", "A:on_enable"}));
    frames(1);
    // The journal was not cleared, so entries 0 and 1 are awake and on_enable from the activation,
    // and start is the third.
    EXPECT_EQ(only(j, "A")[2], "start");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoStartUntilEnabled) {
    Journal j;
    auto& r = e.create_object("A").add_component<Recorder>(&j);
    r.set_enabled(false);
    // Drops the entries from adding and disabling the component, so what follows shows just the
    // idle frames and the enabling.
    j.clear();
    frames(3);
    EXPECT_TRUE(j.empty());
    r.set_enabled(true);
    frames(1);
    EXPECT_EQ(j.at(0), "A:on_enable");
    EXPECT_EQ(j.at(1), "A:start");
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndHonoursDelay) {
    Journal j;
    GameObject& a = e.create_object("A");
    // The recorder is on a child of A, so its entries prove that destroying a parent destroys the
    // children too.
    e.create_object("Child", &a.transform()).add_component<Recorder>(&j);
    GameObject& b = e.create_object("B");
    b.add_component<Recorder>(&j);
    frames(1);
    j.clear();
    e.destroy(a);
    e.destroy(b, 0.5);
    // Destruction is deferred: A can still be found until the frame ends.
    EXPECT_NE(e.find("A"), nullptr);
    frames(1);
    EXPECT_EQ(e.find("A"), nullptr);
    EXPECT_EQ(only(j, "Child").back(), "on_destroy");
    // The entry before the last one: a live component is disabled first and destroyed after that.
    EXPECT_EQ(only(j, "Child").end()[-2], "on_disable");
    EXPECT_NE(e.find("B"), nullptr);
    // Together with the frame above, about 0.017 + 0.45 = 0.467 s have passed, just short of the
    // delay of 0.5 s. The next 0.1 s crosses it.
    seconds(0.45);
    EXPECT_NE(e.find("B"), nullptr);
    seconds(0.1);
    EXPECT_EQ(e.find("B"), nullptr);
    EXPECT_EQ(only(j, "B").back(), "on_destroy");
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    Journal j;
    GameObject& a = e.create_object("A");
    auto& r = a.add_component<Recorder>(&j);
    frames(1);
    // Destroying a component also waits for the end of the frame. The check afterwards asks the
    // object for its component and does not touch r again.
    e.destroy(r);
    frames(1);
    EXPECT_EQ(a.get_component<Recorder>(), nullptr);
    EXPECT_NE(e.find("A"), nullptr);
    EXPECT_EQ(j.back(), "A:on_destroy");
}

TEST_F(LifecycleTest, BuildBatchWakesAfterFieldsAreSet) {
    struct NeedsField : Component {
        // The start value tells failures apart: -1 means awake did not run, 0 means it ran before
        // the field was set.
        int seen = -1;
        int field = 0;
        void awake() override { seen = field; }
    };
    NeedsField* n = nullptr;
    // Outside a batch, awake runs inside add_component, too early to see the 42. Here it is held
    // back until the callback returns, and it has run by the time build_batch does, with no frame
    // needed.
    e.build_batch([&] {
        n = &e.create_object("N").add_component<NeedsField>();
        n->field = 42;
    });
    EXPECT_EQ(n->seen, 42);
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
    struct Counter : Component {
        int fixed = 0;
        int updates = 0;
        void fixed_update() override { ++fixed; }
        void update() override { ++updates; }
    };
    auto& c = e.create_object("C").add_component<Counter>();
    frames(1);  // start frame
    c.fixed = 0;
    seconds(1.0);
    // The 1/60 s left over from the start frame does not add a step: 1.0167 / 0.02 is 50.8, so 50
    // whole steps fit.
    EXPECT_EQ(c.fixed, 50);  // 0.02 s steps
    e.set_time_scale(0);
    int before = c.fixed;
    int updates = c.updates;
    frames(30);
    EXPECT_EQ(c.fixed, before);
    EXPECT_EQ(c.updates, updates + 30);  // update still runs at time scale 0
}

TEST_F(LifecycleTest, TimeScaleCapAndFrameCount) {
    double t0 = e.time().time;
    e.frame(2.0);  // a long hitch is capped
    // Game time advances by the cap, while the unscaled delta still reports the full 2 seconds.
    EXPECT_NEAR(e.time().time - t0, Time::kMaxFrameTime, 1e-9);
    EXPECT_NEAR(e.time().unscaled_delta_time, 2.0, 1e-9);
    e.set_time_scale(0.5);
    e.frame(0.1);
    EXPECT_NEAR(e.time().delta_time, 0.05, 1e-9);
    e.set_time_scale(0);
    double frozen = e.time().time;
    double real = e.time().unscaled_time;
    frames(10);
    // Exact equality is right here, because at scale 0 nothing is added to game time. Real time
    // goes on, and the frozen frames are counted: 1 + 1 + 10 = 12.
    EXPECT_EQ(e.time().time, frozen);
    EXPECT_NEAR(e.time().unscaled_time, real + 10 * enginetest::kFrame, 1e-9);
    EXPECT_EQ(e.time().frame_count, 12);
}

}  // namespace

namespace {

struct StageScript : Component {
    SNACK_CLASS(StageScript)

  public:
    Journal* j;
    explicit StageScript(Journal* jj) : j(jj) {}
    void fixed_update() override { j->push_back("fixed_update"); }
    void update() override { j->push_back("update"); }
    void late_update() override { j->push_back("late_update"); }
    void on_destroy() override { j->push_back("destroyed"); }
    void Call() { j->push_back("invoke"); }
    // Registers the method under the name that invoke is given below, since invoke looks it up by
    // string.
    static void describe(ClassBuilder<StageScript>& b) { b.method("Call", &StageScript::Call); }
    // The endless loop is harmless because both waits suspend it. In each frame it resumes once
    // after update and once at the end of the frame.
    Routine each_frame() {
        for (;;) {
            co_await next_frame();
            j->push_back("routine");
            co_await end_of_frame();
            j->push_back("end_of_frame");
        }
    }
};

// One frame, every stage: the order scripts rely on.
TEST_F(LifecycleTest, FrameOrderOfAllStages) {
    Journal j;
    // The module writes to the same journal as the script, so engine stages and script callbacks
    // appear in a single sequence.
    struct Stages : Module {
        Journal* j;
        explicit Stages(Journal* jj) : j(jj) {}
        void on_input(const Time&) override { j->push_back("input"); }
        void on_fixed_step(double) override { j->push_back("physics"); }
        void on_animate(const Time&) override { j->push_back("tweens"); }
        void on_frame_end(const Time&) override { j->push_back("frame_end"); }
    };
    e.ensure_module<Stages>(&j);
    auto& s = e.create_object("S").add_component<StageScript>(&j);
    // Gets the first frame of the new component out of the way, so the measured frame holds the
    // regular stages alone.
    frames(1);
    s.start_routine(s.each_frame());
    s.invoke("Call", 0);
    // Destroying s before the measured frame still lets it go through every stage, because removal
    // waits until after frame_end. This is why "destroyed" comes last.
    e.destroy(s);
    j.clear();
    // A frame of one fixed step gives exactly one fixed update: 1/60 s left over plus 0.02 s is
    // 0.037 s, less than two steps.
    e.frame(Time::kFixedStep);
    EXPECT_EQ(j, (Journal{"input", "fixed_update", "physics", "update", "routine", "invoke",
                          "tweens", "late_update", "end_of_frame", "frame_end", "destroyed"}));
}

}  // namespace
