// The tween engine through both facades, on the virtual clock.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/fluent.h"
#include "engine/tween/hash_tween.h"
#include "engine/tween/tween_engine.h"

namespace engine {
// GoogleTest finds this by argument-dependent lookup, which is why it sits in the namespace of
// Vec3. Failed comparisons then print coordinates instead of raw bytes.
inline void PrintTo(const Vec3& v, std::ostream* os) {
    *os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
}  // namespace engine

using namespace engine;

namespace {

// One frame of the virtual clock. Every duration in these tests is turned into a number of such
// steps, so results don't depend on real time.
constexpr double kDt = 1.0 / 60.0;

// Counts the completion calls it gets by name.
class TweenTestReceiver : public Component {
    SNACK_CLASS(TweenTestReceiver)
  public:
    // The strings are the names that the tests pass as "oncomplete"; a renamed entry here would no
    // longer be found by those tweens.
    static void describe(ClassBuilder<TweenTestReceiver>& b) {
        b.method("Done", &TweenTestReceiver::done);
        b.method("DoneWith", &TweenTestReceiver::done_with);
        b.method("Jelly", &TweenTestReceiver::jelly);
    }
    void done() { ++calls; }
    void done_with(int a) {
        ++calls;
        last_arg = a;
    }
    // Starts a second scale tween from the first one's completion, which replaces it.
    void jelly() {
        ++calls;
        // Same object and same kind of tween as the one now completing, so that one is replaced
        // while its own callback is still running. No "oncomplete" is given, so later legs leave
        // the call count alone.
        htween::scale_to(game_object(), {{"x", 1.0},
                                         {"y", 0.5},
                                         {"time", 0.5},
                                         {"easetype", "linear"},
                                         {"looptype", "pingPong"}});
    }
    int calls = 0;
    int last_arg = -1;
};

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An empty scene is enough: the tests create their objects after it has started.
        e.register_scene("S", [](Scene&) {});
        e.start("S");
        box = &e.create_object("box");
    }
    void frames(long n) {
        for (long i = 0; i < n; ++i)
            e.frame(kDt);
    }
    // Rounds to the nearest whole frame, because a quotient such as 0.1 / kDt may come out a hair
    // under 6 and truncation would lose a frame.
    void run(double seconds) { frames(std::lround(seconds / kDt)); }
    Transform& tf() { return box->transform(); }
    float z_angle(GameObject& o) { return o.transform().local_euler_angles().z; }

    Engine e;
    // Borrowed from the engine, so a test that destroys the object must not use this pointer
    // afterwards.
    GameObject* box = nullptr;
};

// Each curve is run through both facades with the same start, target and time, so the two must
// agree on the landing frame as well as on the value.
TEST_F(TweenTest, LandsExactlyOnTargetAfterItsTime) {
    const Vec3 target{1.25f, -3.7f, 0.5f};
    struct Case {
        Ease ease;
        double time;
    } cases[] = {{Ease::Linear, 1.0},   {Ease::OutElastic, 0.37}, {Ease::InOutBounce, 1.0},
                 {Ease::OutBack, 0.05}, {Ease::Spring, 0.5},      {Ease::InExpo, 2.0}};
    for (bool hash : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(hash ? "hash " : "fluent ") + std::string(ease_name(c.ease)) +
                         " over " + std::to_string(c.time));
            GameObject& o = e.create_object("mover");
            // A start that binary floats cannot hold exactly, so a landing computed as start plus
            // difference could miss the target in the last bits.
            o.transform().set_position({0.3f, 0.1f, 0});
            Tween t =
                hash ? htween::move_to(o, {{"position", target},
                                           {"time", c.time},
                                           {"easetype", std::string(ease_name(c.ease))}})
                     : tween::move(o.transform(), target, static_cast<float>(c.time)).ease(c.ease);
            // The first whole frame at or after the end: 0.37 s is 22.2 frames, so 23. The small
            // subtraction keeps 1.0 s at 60 frames if the division lands just above it.
            long needed = static_cast<long>(std::ceil(c.time / kDt - 1e-9));
            // One frame short of the end the tween must still run, which catches an early finish;
            // the next frame must end it.
            frames(needed - 1);
            EXPECT_TRUE(t.is_active());
            frames(1);
            EXPECT_FALSE(t.is_active());
            EXPECT_EQ(o.transform().position(), target);
            destroy(&o);
        }
}

TEST_F(TweenTest, PingPongReturnsExactlyToTheStart) {
    const Vec3 start{0.1f, 0.2f, 0}, end{2.3f, -1.7f, 0};
    tf().set_position(start);
    htween::move_to(box, {{"position", end},
                          {"time", 0.5},
                          {"easetype", "easeOutElastic"},
                          {"looptype", "pingPong"}});
    // Odd legs finish at the far end and even ones at the start, so five legs check both turning
    // points more than once, and exactly.
    for (int leg = 1; leg <= 5; ++leg) {
        run(0.5);
        EXPECT_EQ(tf().position(), leg % 2 ? end : start) << "leg " << leg;
    }
    EXPECT_EQ(htween::count(box), 1);  // ping-pong runs for ever

    // A fluent yoyo of two passes ends back at the start and completes once.
    GameObject& other = create_object("other");
    int completed = 0;
    // Each yoyo leg counts as one loop, so two loops of 0.4 s go out and back in 0.8 s.
    Tween t = tween::local_move(other.transform(), end, 0.4f)
                  .ease(Ease::InOutBack)
                  .loops(2, LoopType::Yoyo)
                  .on_complete([&] { ++completed; });
    run(0.4);
    EXPECT_EQ(other.transform().local_position(), end);
    run(0.4);
    EXPECT_EQ(other.transform().local_position(), Vec3{});
    EXPECT_FALSE(t.is_active());
    // Extra time after the end, so that a completion that fired again would be counted.
    run(1);
    EXPECT_EQ(completed, 1);
}

// In the fluent form on_complete belongs to the whole run of loops, unlike the by-name completion
// of hash tweens, which comes once per pass.
TEST_F(TweenTest, RestartAndIncrementalLoops) {
    int completed = 0;
    Tween restart = tween::local_move_x(tf(), 1.0f, 1.0f)
                        .ease(Ease::Linear)
                        .loops(3, LoopType::Restart)
                        .on_complete([&] { ++completed; });
    run(1.5);
    EXPECT_NEAR(tf().local_position().x, 0.5f, 1e-4f);  // second pass, from the start again
    EXPECT_EQ(completed, 0);
    run(1.5);
    // The last pass stays at its end value instead of jumping back to the start.
    EXPECT_EQ(tf().local_position().x, 1.0f);
    EXPECT_FALSE(restart.is_active());
    EXPECT_EQ(completed, 1);

    GameObject& stepper = create_object("stepper");
    // Each pass begins where the previous one ended, so y goes 0 to 1, 1 to 2 and 2 to 3 over
    // three passes of 0.5 s.
    tween::local_move_y(stepper.transform(), 1.0f, 0.5f).loops(3, LoopType::Incremental);
    run(1.5);
    EXPECT_EQ(stepper.transform().local_position().y, 3.0f);
}

TEST_F(TweenTest, CompletionByNameOncePerPass) {
    auto& r = box->add_component<TweenTestReceiver>();
    htween::scale_to(box,
                     {{"x", 2.0}, {"time", 0.5}, {"looptype", "pingPong"}, {"oncomplete", "Done"}});
    // Two seconds hold four legs of 0.5 s.
    run(2.0);
    EXPECT_EQ(r.calls, 4);  // each ping-pong leg is a pass

    GameObject& once = create_object("once");
    GameObject& listener = create_object("listener");
    auto& own = once.add_component<TweenTestReceiver>();
    auto& other = listener.add_component<TweenTestReceiver>();
    // With "oncompletetarget" the call goes to the listener instead of the moved object. Both
    // carry a receiver, so a call sent to the wrong one shows up in own.calls.
    htween::move_by(once, {{"amount", Vec3{1, 0, 0}},
                           {"time", 0.25},
                           {"oncomplete", "DoneWith"},
                           {"oncompletetarget", &listener},
                           {"oncompleteparams", 3}});
    // Four times the tween's length, enough for a wrongly repeated call to appear.
    run(1.0);
    EXPECT_EQ(other.calls, 1);
    EXPECT_EQ(other.last_arg, 3);
    EXPECT_EQ(own.calls, 0);
    EXPECT_EQ(once.transform().position(), (Vec3{1, 0, 0}));
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsTakenWhenItEnds) {
    // Waits 0.5 s, then moves for 1 s, so it ends at 1.5 s.
    Tween t = tween::move(tf(), {1, 0, 0}, 1.0f).ease(Ease::Linear).delay(0.5);
    run(0.25);
    tf().set_position({-1, 0, 0});  // moved by something else while waiting
    run(0.25);
    EXPECT_EQ(tf().position(), (Vec3{-1, 0, 0}));
    run(0.5);
    // Halfway from -1 to 1 is 0. A start value taken when the tween was created would have been 0
    // and would give 0.5 here.
    EXPECT_NEAR(tf().position().x, 0.0f, 1e-4f);
    run(0.5);
    EXPECT_EQ(tf().position(), (Vec3{1, 0, 0}));
    EXPECT_FALSE(t.is_active());

    GameObject& late = create_object("late");
    htween::move_to(late, {{"x", 3.0}, {"time", 0.5}, {"delay", 1.0}, {"easetype", "linear"}});
    // The wait is over but no movement has been made yet; the hash form must end its delay on the
    // same frame as the fluent one.
    run(1.0);
    EXPECT_EQ(late.transform().position().x, 0.0f);
    run(0.5);
    EXPECT_EQ(late.transform().position().x, 3.0f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensOnly) {
    GameObject& real = create_object("real");
    GameObject& real_hash = create_object("real_hash");
    Tween game = tween::move(tf(), {1, 0, 0}, 1.0f);
    tween::move(real.transform(), {1, 0, 0}, 1.0f).set_unscaled();
    htween::move_to(real_hash, {{"x", 1.0}, {"time", 1.0}, {"ignoretimescale", true}});
    // Frames keep coming while game time stands still, so only the two tweens told to ignore the
    // scale can advance.
    e.set_time_scale(0);
    run(1.0);
    EXPECT_EQ(tf().position(), Vec3{});
    EXPECT_TRUE(game.is_active());
    EXPECT_EQ(real.transform().position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(real_hash.transform().position(), (Vec3{1, 0, 0}));
    e.set_time_scale(1);
    // The frozen second added nothing, so the game-time tween still needs its full second.
    run(1.0);
    EXPECT_EQ(tf().position(), (Vec3{1, 0, 0}));
}

// Two tweens on one object, one from each facade, show how far each pause reaches. The position
// stands at 0.5 after the first pause, at 0.75 after the second, and reaches 1 once it has had a
// full second of running time.
TEST_F(TweenTest, PauseAndResumeAnObjectsTweens) {
    htween::move_to(box, {{"x", 1.0}, {"time", 1.0}, {"easetype", "linear"}});
    tween::scale(tf(), 2.0f, 1.0f).ease(Ease::Linear);
    run(0.5);
    htween::pause(box);  // the hash-argument ones only
    run(0.5);
    EXPECT_NEAR(tf().position().x, 0.5f, 1e-4f);
    // The fluent scale kept running through the hash pause and has had its whole second.
    EXPECT_EQ(tf().local_scale(), (Vec3{2, 2, 2}));
    htween::resume(box);
    run(0.25);
    EXPECT_NEAR(tf().position().x, 0.75f, 1e-4f);  // goes on from where it stopped
    TweenEngine::get().pause(*box);                // every tween of the object
    run(1.0);
    EXPECT_NEAR(tf().position().x, 0.75f, 1e-4f);
    TweenEngine::get().resume(*box);
    run(0.25);
    EXPECT_EQ(tf().position().x, 1.0f);
}

TEST_F(TweenTest, DestroyedTargetDiesSilently) {
    box->add_component<TweenTestReceiver>();  // would take the completion call
    bool fluent_done = false;
    htween::move_to(box, {{"x", 1.0}, {"time", 0.5}, {"oncomplete", "Done"}});
    tween::scale(tf(), 3.0f, 0.5f).on_complete([&] { fluent_done = true; });
    // A value tween owned by a component dies with the component.
    GameObject& holder = create_object("holder");
    auto& c = holder.add_component<TweenTestReceiver>();
    // The first argument is the owner. Getter and setter hold a reference to that component, so
    // neither may run once it has been destroyed.
    Tween value = tween::to(
        &c, [&c] { return static_cast<float>(c.last_arg); },
        [&c](float v) { c.last_arg = static_cast<int>(v); }, 100.0f, 1.0f);
    run(0.25);
    // Halfway through the 0.5 s tweens, so both still had a completion to come.
    destroy(box);
    destroy(&c);
    // Opened after the destruction, so it holds just what the engine logs while it drops the
    // orphaned tweens.
    log::Capture cap;
    run(1.0);
    EXPECT_FALSE(fluent_done);
    EXPECT_FALSE(value.is_active());
    // The records themselves must go; being inactive is not enough.
    EXPECT_EQ(TweenEngine::get().size(), 0u);
    EXPECT_EQ(cap.text(), "");
}

TEST_F(TweenTest, CallbacksMayReplaceKillStartAndDestroy) {
    auto& r = box->add_component<TweenTestReceiver>();
    // The first leg's completion starts a second scale tween, which replaces the first.
    htween::scale_to(box, {{"x", 2.0},
                           {"time", 0.25},
                           {"looptype", "pingPong"},
                           {"easetype", "linear"},
                           {"oncomplete", "Jelly"}});
    // Exactly one leg, so "Jelly" has run once and the ping-pong it belonged to has been replaced.
    run(0.25);
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(htween::count(box), 1);
    // One leg of the second tween, from (2, 1, 1) to (1, 0.5, 1). The z axis was not named and
    // stays at 1.
    run(0.5);
    EXPECT_EQ(tf().local_scale(), (Vec3{1, 0.5f, 1}));
    run(0.5);
    EXPECT_EQ(tf().local_scale(), (Vec3{2, 1, 1}));  // back at the second tween's start
    EXPECT_EQ(r.calls, 1);

    // A completion that destroys another object (whose own tween completes on the way) and
    // starts a new tween on its own object.
    GameObject& doomed = create_object("doomed");
    GameObject& next = create_object("next");
    bool doomed_done = false, chained = false;
    // Ten seconds long, so it can complete in this test only by being killed with completion.
    tween::move(doomed.transform(), {5, 0, 0}, 10.0f).on_complete([&] {
        doomed_done = true;
        destroy(&doomed);
    });
    tween::move(next.transform(), {1, 0, 0}, 0.1f).on_complete([&] {
        // Runs the doomed tween's completion inside this one, and that in turn destroys the doomed
        // object. The engine must get through this nesting while it is still updating tweens.
        tween::kill(doomed, true);
        tween::move(next.transform(), {2, 0, 0}, 0.1f).on_complete([&] { chained = true; });
    });
    // The two chained moves take 0.2 s together; the rest is margin.
    run(0.5);
    EXPECT_TRUE(doomed_done);
    EXPECT_TRUE(chained);
    EXPECT_EQ(next.transform().position(), (Vec3{2, 0, 0}));
    EXPECT_EQ(e.find("doomed"), nullptr);
}

TEST_F(TweenTest, MissingObjectIsANoOp) {
    GameObject& gone = create_object("gone");
    // Taken before the destruction, so the calls below receive a reference whose object has gone.
    Ref<GameObject> gone_ref(&gone);
    destroy(&gone);
    frames(1);
    Tween a = htween::move_to(nullptr, {{"position", Vec3{1, 1, 0}}});
    Tween b = htween::scale_to(gone_ref, {{"x", 2.0}});
    Tween c = tween::move(static_cast<Transform*>(nullptr), {1, 0, 0}, 1.0f);
    // The whole fluent chain must accept a tween that was never made. The callback fails the test
    // if it runs, even though kill(true) below asks for completion.
    c.ease(Ease::OutBounce).loops(-1).delay(1).on_complete([] { FAIL(); }).pause().play();
    c.kill(true);
    htween::pause(nullptr);
    htween::stop(gone_ref);
    tween::kill(nullptr, true);
    EXPECT_FALSE(a.is_active() || b.is_active() || c.is_active());
    // No record may be left behind by calls that had no object.
    EXPECT_EQ(TweenEngine::get().size(), 0u);
    run(0.5);
}

TEST_F(TweenTest, BadArgumentsWarnAndFallBack) {
    log::Capture cap;
    // A duration without a target value gives nothing to move towards, so the returned tween is
    // inactive from the start.
    Tween none = htween::move_to(box, {{"time", 1.0}});
    EXPECT_FALSE(none.is_active());
    EXPECT_TRUE(cap.contains("warning: htween::move_to on 'box': no target value given"));

    // One bad argument does not cancel the tween: it runs with the fallbacks, and the position and
    // count below show that they were really used.
    htween::move_to(
        box, {{"x", 1.0}, {"time", 1.0}, {"easetype", "easeOutWobble"}, {"looptype", "sideways"}});
    EXPECT_TRUE(cap.contains("unknown ease 'easeOutWobble'; using linear"));
    EXPECT_TRUE(cap.contains("unknown loop type 'sideways'; using none"));
    run(0.5);
    EXPECT_NEAR(tf().position().x, 0.5f, 1e-4f);  // linear
    run(0.5);
    EXPECT_EQ(htween::count(box), 0);  // no loop

    // The target is valid here, so the call gets as far as its other arguments. A number in text
    // form is not converted.
    htween::scale_to(box, {{"x", 2.0}, {"easetype", 99}, {"time", "soon"}});
    EXPECT_TRUE(cap.contains("unknown ease code 99"));
    EXPECT_TRUE(cap.contains("warning: htween::scale_to: 'time' is not a number"));
}

TEST_F(TweenTest, ArgumentsInTheFormsScriptsPassThem) {
    GameObject& goal = create_object("goal");
    goal.transform().set_position({2, 3, 0});
    // An object as the target, an int time, ease and loop by code, keys in any case.
    htween::Args args;
    // Code 21 is linear and loop code 1 is Restart. The target is a Transform, whose position is
    // used.
    args.set("Position", goal.transform()).set("TIME", 1).set("easeType", 21).set("loopType", 1);
    htween::move_to(box, args);
    run(0.5);
    EXPECT_NEAR(tf().position().x, 1.0f, 1e-4f);  // linear
    run(0.5);
    // A looping pass still shows its exact end on the frame where it finishes.
    EXPECT_EQ(tf().position(), (Vec3{2, 3, 0}));
    // A quarter of the second pass towards x = 2 gives 0.5.
    run(0.25);
    EXPECT_NEAR(tf().position().x, 0.5f, 1e-4f);  // restarted from the start

    // Local moves under a moved parent, and the short form.
    GameObject& child = create_object("child", &goal.transform());
    // With "islocal" the target is relative to the parent, which stands at (2, 3, 0); read as a
    // world position it would give another local one. A Vec2 target leaves z at 0, and the ease
    // may be passed as the enum itself.
    htween::move_to(child, {{"position", Vec2{1, 1}},
                            {"islocal", true},
                            {"time", 0.5f},
                            {"easetype", Ease::InOutSine}});
    // Scaling the parent at the same time must not disturb the child's local position.
    htween::scale_to(goal, Vec3{3, 3, 1}, 0.5);
    run(0.5);
    EXPECT_EQ(child.transform().local_position(), (Vec3{1, 1, 0}));
    EXPECT_EQ(goal.transform().local_scale(), (Vec3{3, 3, 1}));
}

TEST_F(TweenTest, JumpPeaksOnEachHopAndEndsAtItsEnd) {
    // Two hops of height 1.5 within one second. The hop is added to the straight line from start
    // to end, so at 0.25 s y is 0.5 from the line plus 1.5, and at 0.5 s just the line's 1.
    tween::jump(tf(), {4, 2, 0}, 1.5f, 2, 1.0f).ease(Ease::Linear);
    run(0.25);  // top of the first hop
    EXPECT_NEAR(tf().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(tf().position().y, 0.5f + 1.5f, 1e-4f);
    run(0.25);  // landing between the hops
    EXPECT_NEAR(tf().position().y, 1.0f, 1e-4f);
    run(0.25);
    EXPECT_NEAR(tf().position().y, 1.5f + 1.5f, 1e-4f);
    run(0.25);
    EXPECT_EQ(tf().position(), (Vec3{4, 2, 0}));
}

TEST_F(TweenTest, PunchAndShakeSwingAroundTheStartAndSettleOnIt) {
    const Vec3 pos{1, 2, 0}, scale{1, 1, 1};
    tf().set_local_position(pos);
    tween::punch_scale(tf(), {0.5f, 0.5f, 0}, 0.6f, 4, 0.5f);
    GameObject& shaker = create_object("shaker");
    shaker.transform().set_local_position(pos);
    tween::shake_position(shaker.transform(), 0.6f, {0.3f, 0.3f, 0});
    // Kept across frames, because a swing may pass through the start value on a given frame.
    bool moved = false, swelled = false;
    // The 0.6 s effects last 36 frames. These 35 cover the swinging, and the single frame after
    // the loop must bring both back exactly.
    for (int i = 0; i < 35; ++i) {
        frames(1);
        moved = moved || !(shaker.transform().local_position() == pos);
        swelled = swelled || tf().local_scale().x > 1.2f;
        // The shake may not stray further than its strength, apart from rounding.
        EXPECT_LE(std::fabs(shaker.transform().local_position().x - pos.x), 0.3f + 1e-5f);
    }
    EXPECT_TRUE(moved && swelled);
    frames(1);
    EXPECT_EQ(tf().local_scale(), scale);
    EXPECT_EQ(shaker.transform().local_position(), pos);
}

TEST_F(TweenTest, FluentRotateShortestOrFull) {
    struct Case {
        RotateMode mode;
        // Expected angle at half time. Fast turns 90 degrees backwards to reach 270, so it passes
        // -45, read as 315; Full turns all 270 forwards and passes 135.
        float mid;
    } cases[] = {{RotateMode::Fast, 315}, {RotateMode::Full, 135}};
    for (const Case& c : cases) {
        GameObject& o = create_object("spinner");
        tween::local_rotate(o.transform(), {0, 0, 270}, 1.0f, c.mode).ease(Ease::Linear);
        run(0.5);
        EXPECT_NEAR(z_angle(o), c.mid, 1e-2f);
        run(0.5);
        EXPECT_NEAR(z_angle(o), 270.0f, 1e-2f);
    }
}

TEST_F(TweenTest, HashRotationsShortWayWithinATurnSpinsBeyondIt) {
    // A wobble from -5 to 5 goes through 0, not round the back.
    tf().set_local_euler_angles({0, 0, -5});
    htween::rotate_to(box, {{"z", 5.0}, {"time", 1.0}, {"easetype", "linear"}});
    run(0.5);
    // Compared as a difference of angles, because a value just under 0 reads as nearly 360.
    EXPECT_NEAR(delta_angle(0, z_angle(*box)), 0.0f, 1e-2f);
    run(0.5);
    EXPECT_NEAR(z_angle(*box), 5.0f, 1e-2f);

    // Three turns backwards at 45 degrees a second take 24 s.
    GameObject& spin = create_object("spin");
    // -1080 faces the same way as 0, so a shortest-way rule would leave nothing to turn. Beyond
    // one turn the full angle counts.
    Tween t = htween::rotate_to(spin, {{"z", -1080.0}, {"speed", 45.0}, {"easetype", "linear"}});
    run(6.0);
    EXPECT_NEAR(z_angle(spin), 90.0f, 1e-2f);  // -270
    // Brings the total to 23.9 s, just short of the end.
    run(17.9);
    EXPECT_TRUE(t.is_active());
    run(0.1);
    EXPECT_FALSE(t.is_active());

    // rotate_by counts full turns, rotate_add degrees.
    GameObject& by = create_object("by");
    // A quarter turn is 90 degrees.
    htween::rotate_by(by, {{"z", 0.25}, {"time", 0.5}});
    GameObject& add = create_object("add");
    htween::rotate_add(add, {{"amount", Vec3{0, 0, 45}}, {"time", 0.5}});
    run(0.5);
    EXPECT_NEAR(z_angle(by), 90.0f, 1e-3f);
    EXPECT_NEAR(z_angle(add), 45.0f, 1e-3f);
}

TEST_F(TweenTest, SpeedSetsTheDurationFromTheDistance) {
    // The distance from the origin to (3, 4, 0) is 5, so speed 5 gives one second.
    Tween t = htween::move_to(box, {{"position", Vec3{3, 4, 0}}, {"speed", 5.0}});
    run(0.95);
    EXPECT_TRUE(t.is_active());
    run(0.05);
    EXPECT_FALSE(t.is_active());
    EXPECT_EQ(tf().position(), (Vec3{3, 4, 0}));
}

// The axes not named start at values other than 0, so a missing argument read as 0 would show. A
// move and a scale run side by side without replacing each other.
TEST_F(TweenTest, SingleAxisArgumentsLeaveTheOtherAxes) {
    tf().set_position({0, 5, 1});
    tf().set_local_scale({1, 3, 1});
    htween::move_to(box, {{"x", 2.0}, {"time", 0.5}});
    // Multiplies the current scale: 1 * 2 on x, with the other axes keeping their factor.
    htween::scale_by(box, {{"x", 2.0}, {"time", 0.5}});
    run(0.5);
    EXPECT_EQ(tf().position(), (Vec3{2, 5, 1}));
    EXPECT_EQ(tf().local_scale(), (Vec3{2, 3, 1}));
}

TEST_F(TweenTest, SameRequestKeepsRunningANewOneReplaces) {
    for (int i = 0; i < 60; ++i) {  // a script asking every frame
        // A repeated identical request must not restart the tween, or it would never arrive. The
        // last request comes before the last frame, so none is left running.
        htween::move_to(box, {{"x", 1.0}, {"time", 1.0}});
        frames(1);
    }
    EXPECT_EQ(tf().position().x, 1.0f);
    EXPECT_EQ(htween::count(box), 0);

    htween::move_to(box, {{"x", 5.0}, {"time", 1.0}});
    run(0.5);
    // A different target does replace the running move, and the new one gets its own full second.
    htween::move_to(box, {{"x", -1.0}, {"time", 1.0}});
    EXPECT_EQ(htween::count(box), 1);
    run(1.0);
    EXPECT_EQ(tf().position().x, -1.0f);
}

TEST_F(TweenTest, MoveFromShowsTheStartAtOnceAndReturns) {
    tf().set_position({1, 1, 0});
    // The given position is the start and the object's current position becomes the end, so (1, 1,
    // 0) has to be remembered before the jump.
    htween::move_from(box, {{"position", Vec3{-3, 0, 0}}, {"time", 0.5}, {"delay", 0.5}});
    EXPECT_EQ(tf().position(), (Vec3{-3, 0, 0}));
    run(1.0);
    EXPECT_EQ(tf().position(), (Vec3{1, 1, 0}));
}

TEST_F(TweenTest, OfTwoTweensOnOneValueTheNewerWins) {
    GameObject& other = create_object("other");
    // Created first and killed later to free a record older than the one in use. Applying tweens
    // in storage order could then let the older move write last.
    Tween freed = tween::move(other.transform(), {9, 9, 0}, 1.0f);
    tween::move(tf(), {-4, 0, 0}, 1.0f).ease(Ease::Linear);
    freed.kill();  // the newer tween below may reuse its record
    frames(1);
    tween::move(tf(), {4, 0, 0}, 0.5f).ease(Ease::Linear);
    run(0.25);
    // The older move alone would be at a negative x by now.
    EXPECT_GT(tf().position().x, 0.0f);
    run(0.25);
    EXPECT_EQ(tf().position().x, 4.0f);
}

TEST_F(TweenTest, HashTweensHoldWhileTheirObjectIsInactive) {
    htween::move_to(box, {{"x", 1.0}, {"time", 1.0}, {"easetype", "linear"}});
    tween::scale(tf(), 2.0f, 1.0f).ease(Ease::Linear);
    run(0.5);
    // Stops the hash move at its halfway point; it must keep its progress and need only 0.5 s more
    // once the object is active again.
    box->set_active(false);
    run(0.5);
    EXPECT_NEAR(tf().position().x, 0.5f, 1e-4f);
    EXPECT_EQ(tf().local_scale(), (Vec3{2, 2, 2}));  // fluent ones go on
    box->set_active(true);
    run(0.5);
    EXPECT_EQ(tf().position().x, 1.0f);
}

TEST_F(TweenTest, KillLandsAndCompletesOnlyWhenAsked) {
    int completed = 0;
    Tween t =
        tween::move(tf(), {2, 0, 0}, 1.0f).ease(Ease::Linear).on_complete([&] { ++completed; });
    run(0.5);
    // A plain kill leaves the value where it is, here halfway.
    t.kill();
    run(1.0);
    EXPECT_NEAR(tf().position().x, 1.0f, 1e-4f);
    EXPECT_EQ(completed, 0);

    tween::move(tf(), {2, 0, 0}, 1.0f).loops(3, LoopType::Yoyo).on_complete([&] { ++completed; });
    run(0.5);
    // Completion jumps to where the third leg would have ended. An even number of legs would end
    // back at the start, here x = 1.
    TweenEngine::get().kill(*box, true);  // an odd number of legs ends at the far end
    EXPECT_EQ(tf().position(), (Vec3{2, 0, 0}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenEngine::get().count(*box), 0);
}

TEST_F(TweenTest, ValueTweensDriveAnyFieldOfTheirOwner) {
    auto& r = box->add_component<TweenTestReceiver>();
    float alpha = 1;
    Color tint = Color::white();
    // Getter and setter may reach storage outside the component; the first argument decides only
    // whose tween it is, and so which object's count and pause cover it.
    tween::to(
        &r, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.3f);
    tween::to(
        &r, [&] { return tint; }, [&](Color c) { tint = c; }, Color{0.2f, 0.4f, 0.6f, 0.5f}, 0.3f)
        .ease(Ease::OutBounce);
    run(0.15);
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    // They count as tweens of the component's object.
    EXPECT_EQ(TweenEngine::get().count(*box), 2);
    TweenEngine::get().pause(*box);
    float held = alpha;
    run(0.5);
    EXPECT_EQ(alpha, held);
    TweenEngine::get().resume(*box);
    // With the 0.15 s before the pause this makes the full 0.3 s, so the paused time was not
    // counted.
    run(0.15);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(tint, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

}  // namespace
