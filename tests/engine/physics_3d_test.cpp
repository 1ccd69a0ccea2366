/*
 * Drives the 3D physics through falling bodies, triggers, ray casts and the choice of object under
 * the pointer. Most tests place objects with the fixture's make, advance the engine by fixed
 * steps, then read positions, velocities or a Listener's counters. The ray test queries its boxes
 * without running a frame. The pointer test builds its own engine with a tagged camera, and sets a
 * static lookup that outlives that engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics_pointer.h"
#include "engine/render/camera.h"
#include "physics_test_util.h"

using namespace engine;
using physics_test::Listener;

class Physics3DTest : public physics_test::World {};

TEST_F(Physics3DTest, BouncyBodyFallsBouncesAndComesToRest) {
    GameObject& floor = make("floor", {0, -0.5f, 0});
    floor.add_component<BoxCollider>().size = {20, 1, 5};
    GameObject& bunny = make("bunny", {0, 3, 0});
    auto& col = bunny.add_component<BoxCollider>();
    // The maximum rule lets this 0.8 stand against a less bouncy floor. Keeping 0.8 of the speed
    // gives 0.64 of the height, so the 2.5 drop from 3 to 0.5 rebounds to about 0.5 + 1.6 = 2.1,
    // within the bounds checked below.
    col.material = {0.8f, MaterialCombine::maximum};
    auto& rb = bunny.add_component<Rigidbody>();
    rb.freeze_rotation = true;
    auto& ears = bunny.add_component<Listener>();
    float lowest = 10, highest_after = -10;
    bool bounced = false;
    for (int i = 0; i < 250; ++i) {
        e.frame(Time::kFixedStep);
        float y = bunny.transform().position().y;
        lowest = std::min(lowest, y);
        if (rb.velocity.y > 0) bounced = true;
        // Counted only after the first upward velocity, or the start at 3 would pass for the top
        // of the bounce.
        if (bounced) highest_after = std::max(highest_after, y);
    }
    EXPECT_TRUE(bounced);
    EXPECT_GE(lowest, 0.5f - 1e-4f);  // never sinks into the floor
    EXPECT_GT(highest_after, 1.5f);   // a real bounce, lower than the drop
    EXPECT_LT(highest_after, 3.0f);
    EXPECT_NEAR(bunny.transform().position().y, 0.5f, 1e-3f);  // settled
    // An exact zero: a resting body may not keep a tiny leftover bounce.
    EXPECT_EQ(rb.velocity.y, 0);
    EXPECT_GE(ears.collision_enters, 1);
}

TEST_F(Physics3DTest, BodiesRestingOnAFloorAtAnUnevenHeightStayOnIt) {
    // Heights that do not add up exactly in floats: each body settles within rounding of the
    // floor's top, and must not sink through it on a later step, whatever height it fell from.
    GameObject& floor = make("floor", {0, -5.95f, 0});
    // The top lies at -5.95 + 1 = -4.95. Each body's box reaches 0.95 + 0.65 = 1.6 below its
    // position, so it rests at -3.35.
    floor.add_component<BoxCollider>().size = {200, 2, 2};
    std::vector<GameObject*> bunnies;
    for (int i = 0; i < 40; ++i) {
        // Bodies stand 2 apart with boxes 1.1 wide, so they never touch; starts from -1 down to
        // about -2.84 give them different landing speeds.
        GameObject& b =
            make("bunny" + std::to_string(i),
                 {2.0f * static_cast<float>(i), -1.0f - 0.0473f * static_cast<float>(i), 0});
        auto& col = b.add_component<BoxCollider>();
        col.size = {1.1f, 1.3f, 1};
        col.center = {0, -0.95f, 0};
        col.material.bounciness = 0.6f;
        b.add_component<Rigidbody>().freeze_rotation = true;
        bunnies.push_back(&b);
    }
    for (int i = 0; i < 500; ++i)
        e.frame(Time::kFixedStep);
    for (GameObject* b : bunnies)
        EXPECT_NEAR(b->transform().position().y, -3.35f, 1e-3f) << b->name();
}

TEST_F(Physics3DTest, TriggerNeedsABodyAndFiresOncePerVisit) {
    GameObject& bin = make("bin", {0, 0, 0});
    bin.add_component<BoxCollider>().is_trigger = true;
    auto& ears = bin.add_component<Listener>();
    make("button", {0, 0, 0}).add_component<BoxCollider>();  // no body: never counts
    GameObject& toy = make("toy", {5, 0, 0});
    toy.add_component<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    toy.add_component<Rigidbody>().is_kinematic = true;
    run(0.1);
    EXPECT_EQ(ears.trigger_enters, 0);
    toy.transform().set_position({0.3f, 0, 0});
    run(0.1);
    // Still overlapping the bin, so this move must not count as a second enter.
    toy.transform().set_position({0.2f, 0.1f, 0});
    run(0.1);
    EXPECT_EQ(ears.trigger_enters, 1);
    EXPECT_EQ(ears.last_other, "toy");
    toy.get_component<BoxCollider>()->set_enabled(false);  // switched off inside: it leaves
    run(0.1);
    EXPECT_EQ(ears.trigger_exits, 1);
}

TEST(PhysicsPointerTest, FrontmostColliderBySortingThenDepth) {
    Engine e;
    e.register_scene("S", [](Scene&) {});
    e.start("S");
    GameObject& cam = e.create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.add_component<Camera>();
    cam.transform().set_position({0, 0, -10});
    struct Case {
        int order_a, order_b;
        float z_a, z_b;
        const char* front;
    };
    // The higher order wins whatever the depth; with equal orders the smaller z wins, being nearer
    // the camera at -10.
    const Case cases[] = {
        {5, 1, 0, 0, "a"}, {1, 5, 0, 0, "b"}, {2, 2, 1, -1, "b"}, {2, 2, -1, 1, "a"}};
    PhysicsPointer::sorting_lookup = nullptr;
    for (const Case& c : cases) {
        GameObject& a = e.create_object("a");
        a.transform().set_position({0, 0, c.z_a});
        a.add_component<BoxCollider2D>().set_is_trigger(true);  // triggers are pointable
        GameObject& b = e.create_object("b");
        b.transform().set_position({0, 0, c.z_b});
        b.add_component<BoxCollider>();
        // Holds c by reference, so it must not be called once the loop is over; the reset after
        // the loop sees to that. Layers are equal, leaving order and depth to decide.
        PhysicsPointer::sorting_lookup = [&](const GameObject& o, int& layer, int& order) {
            layer = 0;
            order = o.name() == "a" ? c.order_a : c.order_b;
            return true;
        };
        PointerHit hit = PointerHitSources::frontmost({640, 360});
        ASSERT_NE(hit.object, nullptr);
        EXPECT_EQ(hit.object->name(), c.front);
        EXPECT_EQ(PointerHitSources::frontmost({10, 10}).object, nullptr);  // off to the side
        destroy(&a);
        destroy(&b);
        e.frame(0.02);
    }
    PhysicsPointer::sorting_lookup = nullptr;
}

TEST_F(Physics3DTest, RayAlongTheViewFindsTheNearestBox) {
    make("back", {0, 0, 5}).add_component<BoxCollider>();
    auto& zone = make("zone", {0, 0, -3}).add_component<BoxCollider>();
    zone.is_trigger = true;
    make("aside", {3, 0, 0}).add_component<BoxCollider>();
    Physics3D& world = Physics3D::get();
    // The zone's near face is at -3 - 0.5 = -3.5, which is 6.5 from the origin of the ray. With
    // triggers left out, the next face is that of back, at 4.5.
    RaycastHit3D hit = world.raycast({0, 0, -10}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &zone);
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
    hit = world.raycast({0, 0, -10}, {0, 0, 1}, 1e6f, false);  // triggers left out
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->game_object().name(), "back");
    EXPECT_FALSE(world.raycast({0, 0, -10}, {0, 0, 1}, 5.0f, false));  // too short
    EXPECT_FALSE(world.raycast({1.6f, 0, -10}, {0, 0, 1}));            // between the boxes
}
