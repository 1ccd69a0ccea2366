/*
 * Plays clips on an Animator in an empty scene and checks what they do to the object frame by
 * frame. A test builds a clip, animator() puts it on the fixture's object and starts it, and run()
 * advances the engine in steps of kDt. Tracks show up in the transform, which the tests read back,
 * while events reach AnimProbe through the names it registers. Loops that reuse the object destroy
 * the Animator and pass a frame before the next one is added.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/fx/animator.h"

using namespace engine;

namespace {

constexpr double kDt = 0.125;  // exact in binary: frame sums land on key times exactly

// Receives animation events by name and counts them.
class AnimProbe : public Component {
    SNACK_CLASS(AnimProbe)
  public:
    // Reading a name that never fired adds it with 0, so tests can compare it with 0 directly.
    std::map<std::string, int> hits;
    int last_arg = -1;
    void start_hit() { ++hits["Start"]; }
    void mid_hit() { ++hits["Mid"]; }
    void end_hit() { ++hits["End"]; }
    void with_arg(int v) {
        ++hits["Arg"];
        last_arg = v;
    }
    // Switches the Animator off from inside its own event call; the object must have an Animator.
    void stop_anim() {
        ++hits["StopAnim"];
        game_object().get_component<Animator>()->set_enabled(false);
    }
    // Removes the object whose clip is calling this event.
    void vanish() {
        ++hits["Vanish"];
        destroy(&game_object());
    }
    // These strings are what clips pass to event(); the C++ method names play no part.
    static void describe(ClassBuilder<AnimProbe>& b) {
        b.method("Start", &AnimProbe::start_hit)
            .method("Mid", &AnimProbe::mid_hit)
            .method("End", &AnimProbe::end_hit)
            .method("Arg", &AnimProbe::with_arg)
            .method("StopAnim", &AnimProbe::stop_anim)
            .method("Vanish", &AnimProbe::vanish);
    }
};

struct AnimatorFixture : ::testing::Test {
    Engine e;
    // Both pointers belong to the engine; don't use them once the object has been destroyed.
    GameObject* obj = nullptr;
    AnimProbe* probe = nullptr;

    void SetUp() override {
        e.register_scene("S", [](Scene&) {});
        e.start("S");
        obj = &e.create_object("anim");
        probe = &obj->add_component<AnimProbe>();
    }
    // x goes 0 -> 10 over one second, with events at its start, middle and end.
    static AnimationClip slide(bool loop) {
        // No length is set here; the tests count on the clip ending at its last key, 1 second.
        AnimationClip c;
        c.name = "slide";
        c.loop = loop;
        c.add(AnimatedProperty::position_x, {{0, 0}, {1, 10}})
            .event(0, "Start")
            .event(0.5f, "Mid")
            .event(1, "End");
        return c;
    }
    // Adds a new Animator on each call, so a previous one must be gone first. rebind() comes after
    // add_state() so that there is a state to start from.
    Animator& animator(AnimationClip clip) {
        auto& a = obj->add_component<Animator>();
        a.add_state("main", std::move(clip));
        a.rebind();
        return a;
    }
    void run(double seconds) {
        // The small slack keeps rounding in seconds from adding a frame. run(1) makes 8 frames; a
        // time between steps rounds up, so run(0.3) makes 3 and advances 0.375 s.
        for (double t = 0; t < seconds - 1e-9; t += kDt)
            e.frame(kDt);
    }
    float x() const { return obj->transform().local_position().x; }
};

TEST_F(AnimatorFixture, TracksInterpolateLinearlyOrInStepsAndLandOnTheLastKey) {
    AnimationClip c;
    c.add(AnimatedProperty::position_x, {{0, 0}, {1, 10}})
        .add(AnimatedProperty::scale, {{0, 1}, {0.5f, 2}, {1, 3}}, {}, Interpolation::step)
        .add(AnimatedProperty::rotation_z, {{0, 0}, {1, 90}})
        .add(AnimatedProperty::position_y, {{0.5f, 4}, {0.25f, 2}});  // out of order on purpose
    animator(c);
    struct Case {
        // Times count from the start of the clip and must rise, since the loop runs only the
        // difference. At 0.25 the linear tracks give 10 * 0.25 = 2.5 and 90 * 0.25 = 22.5, while
        // the stepped scale still holds 1 and takes 2 exactly at 0.5. The y keys must be put in
        // time order to give 2 and then 4. At 2.0 the last keys still hold.
        double until;
        float x, scale, angle, y;
    };
    const Case cases[] = {{0.25, 2.5f, 1, 22.5f, 2},
                          {0.5, 5, 2, 45, 4},
                          {0.75, 7.5f, 2, 67.5f, 4},
                          {1.0, 10, 3, 90, 4},
                          {2.0, 10, 3, 90, 4}};
    double now = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "t = " << k.until);
        run(k.until - now);
        now = k.until;
        EXPECT_FLOAT_EQ(x(), k.x);
        EXPECT_FLOAT_EQ(obj->transform().local_scale().y, k.scale);
        EXPECT_NEAR(obj->transform().local_euler_angles().z, k.angle, 1e-3);
        EXPECT_FLOAT_EQ(obj->transform().local_position().y, k.y);
    }
}

TEST_F(AnimatorFixture, EventsFireOncePerPass) {
    struct Case {
        bool loop;
        double seconds;
        // Expected counts. Looping for 2.875 s passes starts at 0, 1 and 2, middles at 0.5, 1.5
        // and 2.5, and ends at 1 and 2; the last frame to 3 adds one end and one start. The clip
        // that plays once adds nothing in its two extra seconds.
        int start, mid, end;
    };
    // A looping clip's end and the next pass's start are the same instant: both fire there.
    const Case cases[] = {
        {false, 3, 1, 1, 1}, {true, 0.875, 1, 1, 0}, {true, 2.875, 3, 3, 2}, {true, 3, 4, 3, 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << (k.loop ? "looping " : "once ") << k.seconds);
        Animator& a = animator(slide(k.loop));
        // The probe is shared by the cases, so counts must start from nothing.
        probe->hits.clear();
        run(k.seconds);
        EXPECT_EQ(probe->hits["Start"], k.start);
        EXPECT_EQ(probe->hits["Mid"], k.mid);
        EXPECT_EQ(probe->hits["End"], k.end);
        destroy(&a);
        // A frame of zero length gets the old Animator out of the way before the next case adds
        // its own, without using up clip time.
        e.frame(0);
    }
}

TEST_F(AnimatorFixture, EventsPassTheirArgument) {
    AnimationClip c;
    // With events but no tracks there is no last key to end on, so the length is given.
    c.length = 1;
    c.event(0.25f, "Arg", 7);
    animator(c);
    run(0.5);
    EXPECT_EQ(probe->hits["Arg"], 1);
    EXPECT_EQ(probe->last_arg, 7);
}

TEST_F(AnimatorFixture, DisabledFreezesAndReEnabledRestartsFromTheFirstFrame) {
    Animator& a = animator(slide(false));
    run(0.5);
    EXPECT_FLOAT_EQ(x(), 5);
    a.set_enabled(false);
    run(1);
    EXPECT_FLOAT_EQ(x(), 5);
    EXPECT_EQ(probe->hits["End"], 0);

    a.set_enabled(true);
    // Rewound as soon as it is enabled, before a frame has run.
    EXPECT_FLOAT_EQ(a.state_time(), 0);
    e.frame(kDt);
    // One frame into the clip: 10 * 0.125. Going on from where it froze would give 6.25.
    EXPECT_FLOAT_EQ(x(), 1.25f);
    EXPECT_EQ(probe->hits["Start"], 2);  // the first frame's event again

    // The same through the object: switching it off and on restarts the clip.
    run(0.5);
    // Off and on with no frame between them must still count as a restart.
    obj->set_active(false);
    obj->set_active(true);
    e.frame(kDt);
    EXPECT_FLOAT_EQ(x(), 1.25f);

    // And by hand, without switching anything off.
    run(0.5);
    a.restart();
    e.frame(kDt);
    // Without the restart this frame would reach 0.75 s and x would be 7.5.
    EXPECT_FLOAT_EQ(x(), 1.25f);
}

TEST_F(AnimatorFixture, TimeScaleZeroFreezesUnlessOnRealTime) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "real time" : "game time");
        Animator& a = animator(slide(false));
        a.use_unscaled_time = unscaled;
        e.set_time_scale(0);
        run(0.5);
        // Four frames of 0.125 s bring real time to 0.5 s, so x is 5; scaled by 0 the clip stays
        // at its first key.
        EXPECT_FLOAT_EQ(x(), unscaled ? 5.0f : 0.0f);
        // Both passes share the engine, so the scale goes back before the next one.
        e.set_time_scale(1);
        destroy(&a);
        e.frame(0);
    }
}

TEST_F(AnimatorFixture, BoolParametersAndClipEndsDriveTransitions) {
    auto& a = obj->add_component<Animator>();
    AnimationClip idle, open, shut;
    idle.loop = true;
    idle.add(AnimatedProperty::position_x, {{0, 0}, {1, 0}});
    open.add(AnimatedProperty::position_x, {{0, 1}, {0.25f, 2}});
    shut.add(AnimatedProperty::position_x, {{0, 3}, {0.25f, 3}});
    a.add_state("Idle", idle);
    a.add_state("Open", open);
    a.add_state("Shut", shut);
    // The fields are from, to, parameter and the value that parameter must have.
    a.add_transition({"Idle", "Open", "isOpen", true});
    a.add_transition({"Open", "Shut", "isOpen", false});
    a.add_transition({"Shut", "Idle", "", true});  // when the clip has played out
    // States added after the animator came on: it starts the default one by itself.

    run(0.5);
    EXPECT_EQ(a.current_state(), "Idle");
    EXPECT_FALSE(a.get_bool("isOpen"));
    a.set_bool("isOpen", true);
    e.frame(kDt);
    EXPECT_EQ(a.current_state(), "Open");
    // The switch and the first step of Open happen in the same frame: 0.125 s is half of its 0.25
    // s, so x is halfway from 1 to 2.
    EXPECT_FLOAT_EQ(x(), 1.5f);
    run(0.5);
    EXPECT_EQ(a.current_state(), "Open");  // stays while the bool holds
    a.set_bool("isOpen", false);
    e.frame(kDt);
    EXPECT_EQ(a.current_state(), "Shut");
    // Shut lasts 0.25 s, so its end falls within this run and leads back to Idle.
    run(0.5);
    EXPECT_EQ(a.current_state(), "Idle");

    // Takes effect at once, with no frame needed.
    a.play("Shut");
    EXPECT_EQ(a.current_state(), "Shut");
    log::Capture cap;
    a.play("Nowhere");
    EXPECT_TRUE(cap.contains("Nowhere"));
    // An unknown state is logged and the current one kept.
    EXPECT_EQ(a.current_state(), "Shut");
}

TEST_F(AnimatorFixture, ActiveFlagsChildPathsAndNamedSetters) {
    GameObject& child = e.create_object("Lid", &obj->transform());
    float alpha = -1;
    // A name of the test's own: the real "alpha" belongs to the sprite layer.
    AnimationSetters::add("test.alpha", [&](GameObject& o, float v) {
        // alpha changes only if the path "Lid" led to the child and not to the animated object.
        if (&o == &child) alpha = v;
    });
    AnimationClip c;
    c.add(AnimatedProperty::active, {{0, 1}, {0.5f, 0}}, "Lid")
        .add_named("test.alpha", {{0, 0}, {1, 1}}, "Lid");
    animator(c);
    run(0.25);
    // Halfway between its keys the active track has not switched the child off yet; that comes at
    // 0.5.
    EXPECT_TRUE(child.active_self());
    EXPECT_FLOAT_EQ(alpha, 0.25f);
    run(0.25);
    EXPECT_FALSE(child.active_self());
    // The setter is still called at the instant the child goes inactive.
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    AnimationSetters::remove("test.alpha");  // its captures die with this test
}

TEST_F(AnimatorFixture, BadNamesWarnAndPlaybackGoesOn) {
    // Opened before the clip is bound, so a warning is caught whether it comes at binding or
    // during play.
    log::Capture cap;
    AnimationClip c;
    c.add(AnimatedProperty::position_x, {{0, 0}, {1, 10}})
        .add(AnimatedProperty::position_y, {{0, 0}, {1, 1}}, "NoSuchChild")
        .add_named("no.such.setter", {{0, 0}, {1, 1}})
        .event(0.25f, "NoSuchOperation")
        .event(0.5f, "Mid");
    animator(c);
    run(1);
    EXPECT_TRUE(cap.contains("NoSuchOperation"));
    EXPECT_TRUE(cap.contains("NoSuchChild"));
    EXPECT_TRUE(cap.contains("no.such.setter"));
    // Mid comes after the event nobody answers, so a bad name must not end the event pass.
    EXPECT_EQ(probe->hits["Mid"], 1);
    EXPECT_FLOAT_EQ(x(), 10);
}

TEST_F(AnimatorFixture, AnEventThatStopsTheAnimatorEndsItsPass) {
    AnimationClip c;
    c.loop = true;
    c.length = 1;
    c.event(0.25f, "StopAnim").event(0.25f, "Mid");  // same instant, after the stop
    animator(c);
    run(1);
    EXPECT_EQ(probe->hits["StopAnim"], 1);
    EXPECT_EQ(probe->hits["Mid"], 0);
}

TEST_F(AnimatorFixture, AnimatorOnADestroyedObjectIsSafe) {
    AnimationClip c = slide(true);
    c.event(0.25f, "Vanish");
    animator(c);
    GameObject& other = e.create_object("other");
    Animator& b = other.add_component<Animator>();
    // This object has no AnimProbe, so the slide's events find no receiver and the clip must play
    // on regardless.
    b.add_state("main", slide(true));
    b.rebind();
    run(1);  // the first object removes itself mid-clip; the other keeps playing
    EXPECT_EQ(e.find("anim"), nullptr);
    EXPECT_FLOAT_EQ(other.transform().local_position().x, 0);  // wrapped to its first frame
    EXPECT_EQ(b.current_state(), "main");
    destroy(&other);
    // Both animated objects are gone by now; the frames must run without touching either.
    run(0.5);
}

}  // namespace

#include "engine/render/sprite_renderer.h"

namespace {

TEST_F(AnimatorFixture, AlphaTrackFadesWhatTheObjectShows) {
    auto& sprite = obj->add_component<SpriteRenderer>("coin");
    AnimationClip c;
    c.add_named(std::string(kSpriteAlphaSetter), {{0, 1}, {1, 0}});
    animator(c);
    run(0.5);
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.05f);
    run(1.0);
    // 1.5 s in all, past the end of the clip: the last key holds.
    EXPECT_FLOAT_EQ(sprite.color.a, 0.0f);
}

}  // namespace
