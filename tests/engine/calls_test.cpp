/*
 * Tests calls made by name: directly on a component, sent to a whole object, or delayed through
 * invoke(). A Recorder counts the calls it receives and keeps the last argument, and seconds()
 * moves the engine's time on so that delayed calls can fall due.
 */
#include "tests/engine/test_support.h"

using namespace engine;
using enginetest::EngineFixture;
using enginetest::Recorder;

namespace {

using CallsTest = EngineFixture;

TEST_F(CallsTest, MethodsByNameWithAndWithoutArgument) {
    auto& r = e.create_object("A").add_component<Recorder>();
    EXPECT_TRUE(call_method(r, "Hit"));
    EXPECT_TRUE(call_method(r, "HitWith", 7));
    EXPECT_EQ(r.hits, 2);
    EXPECT_EQ(r.last_arg, 7);
    const FieldInfo* f = r.class_info().find_field("hits");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(to_number(f->get(r)), 2);
    EXPECT_EQ(ClassRegistry::find("Recorder"), &r.class_info());
}

TEST_F(CallsTest, UnknownNamesAreATraceLineNotACrash) {
    GameObject& a = e.create_object("A");
    auto& r = a.add_component<Recorder>();
    engine::log::Capture cap;
    EXPECT_FALSE(call_method(r, "Nope"));
    EXPECT_FALSE(a.send_message("Nope"));
    // The two calls above report failure by their result; invoke() is checked through the log
    // instead, after its delay has passed.
    r.invoke("Nope", 0.1);
    seconds(0.2);
    EXPECT_TRUE(cap.contains("'Nope'"));
    EXPECT_EQ(r.hits, 0);
}

TEST_F(CallsTest, SendMessageReachesEveryComponentWithTheOperation) {
    GameObject& a = e.create_object("A");
    auto& r1 = a.add_component<Recorder>();
    auto& r2 = a.add_component<Recorder>();
    EXPECT_TRUE(a.send_message("HitWith", 3));
    EXPECT_EQ(r1.hits + r2.hits, 2);
    // The second component must have the argument too, so delivery did not stop at the first.
    EXPECT_EQ(r2.last_arg, 3);
}

TEST_F(CallsTest, InvokeRepeatingAndCancel) {
    auto& r = e.create_object("A").add_component<Recorder>();
    r.invoke("Hit", 0.5);
    EXPECT_TRUE(r.is_invoking("Hit"));
    // The checks at 0.45 and 0.55 seconds lie on either side of the 0.5 second delay, clear of
    // rounding at the exact moment.
    seconds(0.45);
    EXPECT_EQ(r.hits, 0);
    seconds(0.1);
    EXPECT_EQ(r.hits, 1);
    EXPECT_FALSE(r.is_invoking("Hit"));

    r.hits = 0;
    r.invoke_repeating("Hit", 0.1, 0.25);  // at 0.1, 0.35, 0.6, 0.85
    // A fifth call would come at 1.1 seconds, outside this run.
    seconds(1.0);
    EXPECT_EQ(r.hits, 4);
    r.cancel_invoke("Hit");
    seconds(1.0);
    EXPECT_EQ(r.hits, 4);
}

TEST_F(CallsTest, InvokeFollowsGameTimeAndDiesWithItsTarget) {
    GameObject& a = e.create_object("A");
    auto& r = a.add_component<Recorder>();
    r.invoke("Hit", 0.1);
    e.set_time_scale(0);
    seconds(1);
    EXPECT_EQ(r.hits, 0);
    e.set_time_scale(1);
    // The first call is still pending, since game time stood still, so the destruction has two
    // calls to drop.
    r.invoke("Hit", 0.5);
    e.destroy(a);
    seconds(1);  // ASan: must not call into the destroyed component
    EXPECT_EQ(e.invoker().size(), 0u);
}

}  // namespace
