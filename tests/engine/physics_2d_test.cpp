/*
 * Runs a 2D world through the engine's frames and checks the traffic between game objects and
 * Box2D. The tests build objects with the fixture's helpers, let time pass with run, then read
 * transforms, bodies, queries or the counts a Listener keeps of its callbacks. Two directions
 * matter: a transform moved by a script has to reach the physics body or collider, and a simulated
 * pose has to come back to the transform. A number of tests run briefly before the change they
 * study, so that new bodies are in the world and settled.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/wheel_joint2d.h"
#include "physics_test_util.h"

using namespace engine;
using physics_test::Listener;

class Physics2DTest : public physics_test::World {};

TEST_F(Physics2DTest, BodiesFallTurnAndWriteBackByTheirSettings) {
    struct Case {
        const char* name;
        float gravity_scale;
        unsigned constraints;
        bool falls, turns;
    };
    const Case cases[] = {
        {"plain", 1, constraints2d::none, true, true},
        {"weightless", 0, constraints2d::none, false, true},
        {"upright", 1, constraints2d::freeze_rotation, true, false},
        {"pinned", 1, constraints2d::freeze_position, false, true},
    };
    float x = 0;
    for (const Case& c : cases) {
        GameObject& o = box(c.name, {x, 10, 0}, {1, 1}, true);
        auto* rb = o.get_component<Rigidbody2D>();
        rb->set_gravity_scale(c.gravity_scale);
        rb->set_constraints(c.constraints);
        // Five units between bodies one unit wide let them fall side by side without touching.
        x += 5;
    }
    run(0.02);
    for (const Case& c : cases)
        find(c.name)->get_component<Rigidbody2D>()->add_torque(5);
    run(1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& o = *find(c.name);
        auto* rb = o.get_component<Rigidbody2D>();
        float y = o.transform().position().y;
        // Falling for one second from 10 gives 10 - 4.905 = 5.095. The tolerance of 0.3 allows for
        // the short run before the torque and for integration in whole steps.
        if (c.falls)
            EXPECT_NEAR(y, 10 - 0.5f * 9.81f, 0.3f);  // free fall for one second
        else
            EXPECT_FLOAT_EQ(y, 10);
        EXPECT_FLOAT_EQ(y, rb->position().y);  // the transform follows the body
        // delta_angle folds the angle into a signed turn from 0, so a body at 350 counts as turned
        // by 10 degrees.
        float turned = std::fabs(delta_angle(0, o.transform().euler_angles().z));
        if (c.turns)
            EXPECT_GT(turned, 1);
        else
            EXPECT_LT(turned, 1e-3f);
    }
}

TEST_F(Physics2DTest, TimeScaleZeroFreezesTheWorld) {
    GameObject& o = box("crate", {0, 5, 0}, {1, 1}, true);
    run(0.5);
    Vec3 at = o.transform().position();
    Vec2 v = o.get_component<Rigidbody2D>()->velocity();
    e.set_time_scale(0);
    run(1.0);
    // Equality is exact because no step may move the body at zero time scale. The velocity is
    // kept, not cleared, so the fall goes on once the scale is back at 1.
    EXPECT_EQ(o.transform().position(), at);
    EXPECT_EQ(o.get_component<Rigidbody2D>()->velocity(), v);
    e.set_time_scale(1);
    run(0.1);
    EXPECT_LT(o.transform().position().y, at.y);
}

TEST_F(Physics2DTest, KinematicPlatformMovedByScriptCarriesWhatRestsOnIt) {
    GameObject& platform = box("platform", {0, 0, 0}, {6, 0.5f}, true);
    platform.get_component<Rigidbody2D>()->set_is_kinematic(true);
    GameObject& crate = box("crate", {0, 0.8f, 0}, {1, 1}, true);
    crate.get_component<BoxCollider2D>()->set_material({1.0f, 0});
    run(0.5);
    float start = crate.transform().position().x;
    for (int i = 0; i < 50; ++i) {  // 2 units per second, as a tween would move it
        platform.transform().translate({0.04f, 0, 0});
        e.frame(Time::kFixedStep);
    }
    // 50 moves of 0.04 make 2.0. Box2D passes no speed to touching bodies when a body is merely
    // teleported, so the crate being carried shows that the moves reach the body as a velocity.
    EXPECT_NEAR(platform.get_component<Rigidbody2D>()->position().x, 2.0f, 1e-3f);
    float carried = crate.transform().position().x - start;
    EXPECT_GT(carried, 1.5f);  // it slips a little while friction picks it up
    EXPECT_LT(carried, 2.05f);
    EXPECT_GT(crate.transform().position().y, 0.5f);  // still on top
}

TEST_F(Physics2DTest, TriggerZoneReportsEnterAndExitOnceEach) {
    // A concave zone is split into several pieces; the ball still enters it once.
    GameObject& zone = make("zone", {0, 0, 0});
    auto& poly = zone.add_component<PolygonCollider2D>();
    // The point (0, 0) dips below the line between its neighbours at y = 1 and makes the outline
    // concave, while a Box2D polygon has to be convex.
    poly.set_points({{-2, -1}, {2, -1}, {2, 1}, {0, 0}, {-2, 1}});
    poly.set_is_trigger(true);
    auto& zone_ears = zone.add_component<Listener>();
    GameObject& ball = make("ball", {0, 4, 0});
    ball.add_component<CircleCollider2D>().set_radius(0.3f);
    ball.add_component<Rigidbody2D>();
    auto& ball_ears = ball.add_component<Listener>();
    run(2.0);
    EXPECT_LT(ball.transform().position().y, -2);  // fell through
    for (Listener* l : {&zone_ears, &ball_ears}) {
        // Enter and exit are counted per pair of colliders, so the ball crossing from one piece
        // into the next reports nothing new. Both objects are told.
        EXPECT_EQ(l->trigger_enters, 1);
        EXPECT_EQ(l->trigger_exits, 1);
        EXPECT_EQ(l->collision_enters, 0);
    }
    EXPECT_EQ(zone_ears.last_other, "ball");
}

TEST_F(Physics2DTest, KinematicBodyFiresStaticTriggerButStaticScenerDoesNot) {
    GameObject& zone = box("zone", {0, 0, 0}, {1, 1}, false);
    zone.get_component<BoxCollider2D>()->set_is_trigger(true);
    auto& ears = zone.add_component<Listener>();
    box("scenery", {0, 0, 0}, {1, 1}, false);  // overlaps from the start, no body
    GameObject& piece = box("piece", {5, 0, 0}, {0.5f, 0.5f}, true);
    piece.get_component<Rigidbody2D>()->set_is_kinematic(true);
    run(0.1);
    // Zone and scenery are both static, so their overlap stays unreported although it is there
    // from the start.
    EXPECT_EQ(ears.trigger_enters, 0);
    // At 0.2 the piece spans -0.05 to 0.45, well within the zone's -0.5 to 0.5.
    piece.transform().set_position({0.2f, 0, 0});  // dragged onto the zone
    run(0.1);
    EXPECT_EQ(ears.trigger_enters, 1);
    EXPECT_EQ(ears.last_other, "piece");
    piece.transform().set_position({5, 0, 0});
    run(0.1);
    EXPECT_EQ(ears.trigger_exits, 1);
}

TEST_F(Physics2DTest, CollisionReportsTheImpactSpeed) {
    struct Case {
        float height;
        bool above_five;
    };
    const Case cases[] = {{0.3f, false}, {2.0f, true}};  // about 2.4 and 6.3 units per second
    GameObject& ground = make("ground", {0, 0, 0});
    ground.add_component<EdgeCollider2D>().set_points({{-50, 0}, {0, 0.2f}, {50, 0}});
    float x = -20;
    for (const Case& c : cases) {
        // 0.7 is half the crate plus the ridge's 0.2, so the crate over the ridge drops by exactly
        // its height. The speed is the root of 2 * 9.81 * height: 2.43 for 0.3 and 6.26 for 2. The
        // crate at x = -20 is over the lower slope and falls slightly further, still ending under
        // 5.
        GameObject& crate = box("crate", {x, 0.7f + c.height, 0}, {1, 1}, true);
        crate.add_component<Listener>();
        x += 20;
    }
    run(1.5);
    // The results are matched to the cases by index, which relies on the search returning the
    // crates in creation order.
    auto crates = e.find_objects_of_type<Listener>();
    ASSERT_EQ(crates.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].height);
        EXPECT_EQ(crates[i]->collision_enters, 1);
        EXPECT_EQ(crates[i]->last_other, "ground");
        EXPECT_GT(crates[i]->contact_count, 0);
        EXPECT_EQ(crates[i]->impact_speed > 5, cases[i].above_five) << crates[i]->impact_speed;
    }
}

TEST_F(Physics2DTest, CallbacksMayDestroyDeactivateAndSwitchOffColliders) {
    GameObject& ground = box("ground", {0, 0, 0}, {40, 1}, false);
    auto& ground_ears = ground.add_component<Listener>();
    ground_ears.on_hit = [this](Listener&, const Collision2D& c) {
        // Destroying waits for the end of the frame, so the object still has its name when the
        // next line asks for it and destroys it again.
        if (c.game_object->name() == "doomed") destroy(c.game_object);
        if (c.game_object->name() == "doomed") e.destroy(*c.game_object);  // twice: harmless
    };
    GameObject& doomed = box("doomed", {-5, 2, 0}, {1, 1}, true);
    doomed.add_component<Listener>().on_hit = [](Listener& l, const Collision2D& c) {
        c.own_collider->set_enabled(false);  // its fixture goes at once
        l.game_object().set_active(false);
    };
    GameObject& sleeper = box("sleeper", {5, 2, 0}, {1, 1}, true);
    sleeper.add_component<Listener>().on_hit = [](Listener& l, const Collision2D&) {
        l.game_object().set_active(false);
    };
    // Handles are needed because doomed is a plain reference to an object that is gone after the
    // run.
    Ref<GameObject> d(&doomed), s(&sleeper);
    run(1.0);
    EXPECT_FALSE(d);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->active_self());
    EXPECT_EQ(ground_ears.collision_enters, 2);
    EXPECT_EQ(ground_ears.collision_exits, 2);  // both left when they were switched off
    s->set_active(true);                        // and lands again
    run(0.2);
    EXPECT_EQ(ground_ears.collision_enters, 3);
}

TEST_F(Physics2DTest, ChildColliderMovesWithItsBodyAndReportsToIt) {
    GameObject& cart = make("cart", {0, 0, 0});
    auto& rb = cart.add_component<Rigidbody2D>();
    rb.set_gravity_scale(0);
    auto& cart_ears = cart.add_component<Listener>();
    GameObject& arm = make("arm", {2, 0, 0}, &cart.transform());
    arm.transform().set_local_euler_angles({0, 0, 90});
    arm.transform().set_local_scale({2, 1, 1});
    arm.add_component<BoxCollider2D>().set_size({1, 0.5f});  // 2 wide, turned: 0.5 by 2
    GameObject& coin = box("coin", {3.5f, 0, 0}, {0.2f, 0.2f}, false);
    coin.get_component<BoxCollider2D>()->set_is_trigger(true);
    run(0.02);
    rb.set_velocity({2, 0});
    run(1.0);
    auto* col = arm.get_component<BoxCollider2D>();
    EXPECT_EQ(col->attached_rigidbody(), &rb);
    float cx = cart.transform().position().x;
    EXPECT_NEAR(cx, 2, 0.05f);
    Physics2D& world = Physics2D::get();
    // The arm's centre is 2 ahead of the cart. Turned, it reaches 1 up and 0.25 sideways, so 0.9
    // above is inside and 0.6 further right is outside.
    EXPECT_EQ(world.overlap_point({cx + 2, 0.9f}), col);  // tall after the turn
    EXPECT_EQ(world.overlap_point({cx + 2.6f, 0}), nullptr);
    // The arm's right side starts at 2.25 and moves on by about 2, past the coin's left side at
    // 3.4. The listener sits on the cart, so the event has to go from the child's collider to the
    // object that holds the body.
    EXPECT_EQ(cart_ears.trigger_enters, 1);  // the arm reached the coin
    EXPECT_EQ(cart_ears.last_other, "coin");
}

TEST_F(Physics2DTest, BodyAddedAndRemovedAtRunTime) {
    GameObject& gift = box("gift", {0, 5, 0}, {1, 1}, false);
    run(0.5);
    EXPECT_FLOAT_EQ(gift.transform().position().y, 5);
    // The collider that stood still until now has to move over to the new body, or the object
    // would fall without it.
    auto& rb = gift.add_component<Rigidbody2D>();
    run(0.5);
    float y = gift.transform().position().y;
    EXPECT_LT(y, 4);  // it falls
    destroy(&rb);
    // The removal takes effect during this short run, so the height to compare is read after it.
    run(0.02);
    y = gift.transform().position().y;
    run(0.5);
    EXPECT_FLOAT_EQ(gift.transform().position().y, y);
    // The collider outlives the body and is found where the fall stopped.
    EXPECT_EQ(Physics2D::get().overlap_point({0, y}), gift.get_component<BoxCollider2D>());
}

TEST_F(Physics2DTest, WheelMotorReadModifyWriteDrivesTheCar) {
    GameObject& ground = make("ground", {0, 0, 0});
    ground.add_component<EdgeCollider2D>().set_points({{-10, 0}, {100, 0}});
    GameObject& car = box("car", {0, 1.5f, 0}, {3, 0.5f}, true);
    auto& joint = car.add_component<WheelJoint2D>();
    GameObject& wheel = make("wheel", {1, 0.5f, 0});
    wheel.add_component<CircleCollider2D>().set_radius(0.5f);
    wheel.get_component<CircleCollider2D>()->set_material({1.0f, 0});
    joint.set_connected_body(&wheel.add_component<Rigidbody2D>());
    // The anchor is in the car's local space: (0, 1.5) plus (1, -1) is (1, 0.5), the wheel's
    // centre.
    joint.set_anchor({1, -1});
    joint.set_use_motor(true);
    GameObject& back = make("back", {-1, 0.5f, 0});
    back.add_component<CircleCollider2D>().set_radius(0.5f);
    auto& idle = car.add_component<WheelJoint2D>();
    idle.set_connected_body(&back.add_component<Rigidbody2D>());
    idle.set_anchor({-1, -1});
    run(0.5);
    ASSERT_TRUE(joint.is_connected());
    // m is a copy, so the new speed and torque count only once set_motor hands them back.
    JointMotor2D m = joint.motor();
    m.motor_speed = -720;
    m.max_motor_torque = 1000;
    joint.set_motor(m);
    EXPECT_EQ(joint.motor(), m);
    float x0 = car.transform().position().x;
    run(2.0);
    // -720 is two clockwise turns per second; with a radius of 0.5 that is up to about 6.3 units
    // per second along the ground, so asking for 3 units in 2 seconds leaves room for slipping.
    EXPECT_NEAR(joint.joint_speed(), -720, 40);
    EXPECT_GT(car.transform().position().x - x0, 3);  // rolls right (slipping at first)
}

TEST_F(Physics2DTest, RaycastFindsTheFirstColliderAlongTheRay) {
    box("near", {3, 0, 0}, {1, 1}, false);
    box("far", {6, 0, 0}, {1, 1}, false);
    box("start", {0, 0, 0}, {1, 1}, false);  // holds the origin: not reported
    Physics2D& world = Physics2D::get();
    // Nothing has been run yet, so the query itself has to take in the colliders just created. The
    // hit is on near's left side, at 3 - 0.5 = 2.5, with the normal facing back along the ray.
    RaycastHit2D hit = world.raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->game_object().name(), "near");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_FALSE(world.raycast({0, 0}, {1, 0}, 2.0f));  // too short
    // The layer is read at query time: no run is needed for the change to count.
    find("near")->layer = kIgnoreRaycastLayer;
    EXPECT_EQ(world.raycast({0, 0}, {1, 0}).collider->game_object().name(), "far");
    hit = world.raycast({0.2f, 0.1f}, {0, 0});  // no direction: which collider holds the point
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->game_object().name(), "start");
}

TEST_F(Physics2DTest, BadShapesWarnAndLeaveNoShape) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
    };
    const Case cases[] = {
        {"two points",
         [](GameObject& o) {
             o.add_component<PolygonCollider2D>().set_points({{0, 0}, {1, 1}});
         }},
        {"in a line",
         [](GameObject& o) {
             o.add_component<PolygonCollider2D>().set_points({{0, 0}, {1, 1}, {2, 2}});
         }},
        {"flat box",
         [](GameObject& o) {
             o.add_component<BoxCollider2D>().set_size({1, 0});
         }},
        {"no radius", [](GameObject& o) { o.add_component<CircleCollider2D>().set_radius(-1); }},
        {"one edge point",
         [](GameObject& o) {
             o.add_component<EdgeCollider2D>().set_points({{0, 0}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened per case, so a warning from one shape cannot satisfy the check of the next.
        log::Capture cap;
        GameObject& o = make(c.name, {0, 0, 0});
        o.add_component<Rigidbody2D>();
        c.add(o);
        run(0.1);
        EXPECT_TRUE(cap.contains("no shape")) << cap.text();
        EXPECT_TRUE(cap.contains(c.name));
        // The collider component stays on the object, just without fixtures.
        EXPECT_TRUE(o.get_components<Collider2D>().front()->fixtures().empty());
        destroy(&o);
        run(0.02);
    }
}

TEST_F(Physics2DTest, MovedOrSwitchedOnStaticZoneFindsASleepingBody) {
    box("floor", {0, 0, 0}, {20, 1}, false);
    GameObject& gift = box("gift", {0, 1, 0}, {1, 1}, true);
    auto& ears = gift.add_component<Listener>();
    run(2.0);
    ASSERT_FALSE(gift.get_component<Rigidbody2D>()->is_awake());
    GameObject& claw = box("claw", {0, 4, 0}, {1, 0.5f}, false);
    claw.get_component<BoxCollider2D>()->set_is_trigger(true);
    // The claw's lower side starts at 3.75 and the gift's top is at 1.5, so 45 steps of 0.05 bring
    // them together, within the limit of 50. Box2D does not update the contacts of a sleeping body
    // with a static one, so the zone's move has to bring the gift back in.
    for (int i = 0; i < 50 && ears.trigger_enters == 0; ++i) {  // lowered as a tween would
        claw.transform().translate({0, -0.05f, 0});
        e.frame(Time::kFixedStep);
    }
    EXPECT_EQ(ears.trigger_enters, 1);
    EXPECT_EQ(ears.last_other, "claw");
    // A zone switched on right over a resting body reports it as well.
    run(2.0);
    GameObject& late = box("late", {0, 1, 0}, {0.5f, 0.5f}, false);
    late.get_component<BoxCollider2D>()->set_is_trigger(true);
    run(0.1);
    EXPECT_EQ(ears.trigger_enters, 2);
}

// A claw on a moving carriage: the carriage's body carries a child's trigger that touches a
// zone. Leaving the scene tears the body down while that touch is still on record.
TEST_F(Physics2DTest, ABodyTornDownMidTouchLeavesQuietly) {
    e.register_scene("Next", [](Scene&) {});
    GameObject& zone = box("zone", {0, 0, 0}, {2, 2}, false);
    zone.get_component<BoxCollider2D>()->set_is_trigger(true);
    auto& ears = zone.add_component<Listener>();
    GameObject& carriage = box("carriage", {5, 0, 0}, {0.5f, 0.5f}, true);
    carriage.get_component<Rigidbody2D>()->set_is_kinematic(true);
    GameObject& grab = make("grab", {0, -0.5f, 0}, &carriage.transform());
    grab.add_component<BoxCollider2D>().set_is_trigger(true);
    run(0.1);
    carriage.transform().set_position({0, 0.5f, 0});
    run(0.1);
    // At least one, since carriage and grab both overlap the zone and may report separately.
    EXPECT_GE(ears.trigger_enters, 1);
    e.load_scene("Next");
    run(0.05);
    EXPECT_EQ(Physics2D::get().body_count(), 0u);
}

TEST_F(Physics2DTest, NextSceneStartsWithAFreshWorld) {
    e.register_scene("Next", [](Scene& s) {
        GameObject& o = s.create("crate");
        o.transform().set_position({0, 5, 0});
        o.add_component<BoxCollider2D>();
        o.add_component<Rigidbody2D>();
    });
    GameObject& zone = box("zone", {0, 0, 0}, {4, 4}, false);
    zone.get_component<BoxCollider2D>()->set_is_trigger(true);
    box("old", {0, 1, 0}, {1, 1}, true);
    run(0.2);
    // The zone has no Rigidbody2D and does not count, which leaves old as the one body.
    EXPECT_EQ(Physics2D::get().body_count(), 1u);
    e.load_scene("Next");
    run(0.02);
    EXPECT_EQ(Physics2D::get().body_count(), 1u);
    EXPECT_EQ(Physics2D::get().overlap_point({0, 0}), nullptr);  // the old zone is gone
    run(0.5);
    EXPECT_LT(find("crate")->transform().position().y, 5);
}

TEST_F(Physics2DTest, ContactCallbackMayBringInThe3DLayer) {
    // The first 3D collider of the run is added from inside the 2D step: the 3D world is
    // created while the engine is walking its list of layers.
    struct LaterLayer : Module {};
    box("floor", {0, 0, 0}, {20, 1}, false);
    // LaterLayer does nothing itself; it gives the walk over the modules an entry to visit after
    // the 2D world. Creating the 3D world adds to that list during the walk, and a pointer or
    // iterator into a list that has grown could go astray at exactly this next entry.
    e.ensure_module<LaterLayer>();  // runs after the 2D world in each fixed step
    GameObject& bunny = box("bunny", {0, 2, 0}, {1, 1}, true);
    bunny.add_component<Listener>().on_hit = [](Listener& l, const Collision2D&) {
        l.game_object().add_component<BoxCollider>();
    };
    run(1.0);
    EXPECT_NE(bunny.get_component<BoxCollider>(), nullptr);
    EXPECT_NE(e.module<Physics3D>(), nullptr);
}

// A vehicle looking down for the ground passes over its own body and wheels (a tree of
// objects) and over trigger zones, at any distance, and finds nothing when nothing else is
// there.
TEST_F(Physics2DTest, RaycastCanPassOverAnObjectTreeAndTriggers) {
    GameObject& car = box("car", {0, 3, 0}, {2, 0.5f}, true);
    GameObject& wheel = make("wheel", {0.8f, -0.6f, 0}, &car.transform());
    wheel.add_component<CircleCollider2D>().set_radius(0.4f);
    GameObject& coin = box("coin", {0.8f, 1.5f, 0}, {1, 1}, false);
    coin.get_component<BoxCollider2D>()->set_is_trigger(true);
    Physics2D& world = Physics2D::get();
    // ignore names the root of a tree: the wheel, a child of car, is passed over too.
    const QueryFilter2D past_car{.hit_triggers = false, .ignore = &car};
    // Straight down from inside the body: nothing below but the coin's trigger.
    EXPECT_TRUE(world.raycast({0.8f, 3}, {0, -1}, 100));  // the wheel, by default
    // The ray starts inside the car's box at y = 3; below it the wheel spans 2.0 to 2.8 and the
    // coin 1.0 to 2.0. No time is run in this test, so the car hangs where it was made.
    EXPECT_FALSE(world.raycast({0.8f, 3}, {0, -1}, 100, kDefaultRaycastLayers, past_car));
    EXPECT_EQ(world
                  .raycast({0.8f, 3}, {0, -1}, 100, kDefaultRaycastLayers,
                           {.hit_triggers = true, .ignore = &car})
                  .collider->game_object()
                  .name(),
              "coin");
    GameObject& ground = make("ground", {0, 0, 0});
    ground.add_component<EdgeCollider2D>().set_points({{-10, 0}, {10, 0}});
    RaycastHit2D hit = world.raycast({0.8f, 3}, {0, -1}, 100, kDefaultRaycastLayers, past_car);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->game_object().name(), "ground");
    EXPECT_NEAR(hit.point.y, 0, 1e-4f);
    // A point query with the filter: the wheel holds the point, but it is passed over.
    EXPECT_FALSE(world.raycast({0.8f, 2.4f}, {0, 0}, 0, kDefaultRaycastLayers, past_car));
}

TEST_F(Physics2DTest, CopiedCarDrivesOnItsOwnWheel) {
    GameObject& tpl = make("car", {0, 2, 0});
    GameObject& chassis = make("body", {0, 0, 0}, &tpl.transform());
    chassis.add_component<BoxCollider2D>().set_size({2, 0.5f});
    chassis.add_component<Rigidbody2D>();
    GameObject& wheel = make("wheel", {0.8f, -0.5f, 0}, &tpl.transform());
    wheel.add_component<CircleCollider2D>().set_radius(0.4f);
    auto& joint = chassis.add_component<WheelJoint2D>();
    joint.set_connected_body(&wheel.add_component<Rigidbody2D>());
    // Switched off before the first run, so the template takes no part in the simulation; the copy
    // is switched on explicitly before time passes.
    tpl.set_active(false);  // a template in the scene
    GameObject* copy = e.instantiate(tpl);
    copy->set_active(true);
    run(0.1);
    auto* copied = copy->transform().find("body")->game_object().get_component<WheelJoint2D>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->is_connected());
    // The connection has to be redirected to the copied wheel. Kept as it was, it would tie the
    // copy's body to the template's wheel.
    EXPECT_EQ(copied->connected_body(),
              copy->transform().find("wheel")->game_object().get_component<Rigidbody2D>());
    EXPECT_EQ(joint.connected_body(), wheel.get_component<Rigidbody2D>());
}

// The world skips objects nobody moved; each way of moving one must still reach Box2D: a move
// high up the parents, a scale between a collider and its body, a body asleep, and a move made
// inside a contact callback, after the step wrote its poses back.
TEST_F(Physics2DTest, MovesAreSeenHoweverFarUpOrLateTheyHappen) {
    Physics2D& world = Physics2D::get();
    {
        SCOPED_TRACE("a zone under two parents, the top one moved");
        GameObject& rail = make("rail", {0, 0, 0});
        GameObject& arm = make("arm", {1, 0, 0}, &rail.transform());
        GameObject& zone = make("zone", {1, 0, 0}, &arm.transform());
        auto& c = zone.add_component<BoxCollider2D>();
        c.set_is_trigger(true);
        run(0.1);
        // Two local offsets of 1 put the zone at x = 2.
        EXPECT_EQ(world.overlap_point({2, 0}), &c);
        rail.transform().set_position({0, 3, 0});
        run(0.02);
        EXPECT_EQ(world.overlap_point({2, 0}), nullptr);
        EXPECT_EQ(world.overlap_point({2, 3}), &c);
        arm.transform().set_local_euler_angles({0, 0, 90});
        run(0.02);
        // The arm is at (1, 3) by now; a quarter turn swings the zone's offset (1, 0) to (0, 1),
        // which gives (1, 4).
        EXPECT_EQ(world.overlap_point({1, 4}), &c);
    }
    {
        SCOPED_TRACE("a collider's holder scaled under its body");
        GameObject& cart = make("cart", {10, 0, 0});
        cart.add_component<Rigidbody2D>().set_body_type(RigidbodyType2D::kinematic);
        GameObject& holder = make("holder", {0, 0, 0}, &cart.transform());
        GameObject& paddle = make("paddle", {1, 0, 0}, &holder.transform());
        auto& c = paddle.add_component<BoxCollider2D>();
        run(0.1);
        EXPECT_EQ(world.overlap_point({11, 0}), &c);
        // Tripling the holder's x moves the paddle's centre from 11 to 10 + 3 = 13 and widens it
        // to span 11.5 to 14.5, so the old place at 11 is free.
        holder.transform().set_local_scale({3, 1, 1});
        run(0.02);
        EXPECT_EQ(world.overlap_point({11, 0}), nullptr);
        EXPECT_EQ(world.overlap_point({13, 0}), &c);
    }
    {
        SCOPED_TRACE("a body asleep, moved by its parent");
        box("floor", {20, -0.5f, 0}, {10, 1}, false);
        GameObject& shelf = make("shelf", {0, 0, 0});
        GameObject& gift = make("gift", {20, 0.5f, 0}, &shelf.transform());
        gift.add_component<BoxCollider2D>();
        auto& rb = gift.add_component<Rigidbody2D>();
        run(2.0);
        ASSERT_FALSE(rb.is_awake());
        shelf.transform().set_position({0, 4, 0});
        // The gift is lifted from 0.5 to 4.5, and one short step of falling takes off far less
        // than the 0.5 to spare.
        run(0.02);
        EXPECT_TRUE(rb.is_awake());
        EXPECT_GT(rb.position().y, 4);
    }
    {
        SCOPED_TRACE("a ball sent back from inside its trigger callback");
        GameObject& ball = box("ball", {30, 0, 0}, {0.5f, 0.5f}, true);
        auto& rb = *ball.get_component<Rigidbody2D>();
        rb.set_gravity_scale(0);
        GameObject& gate = box("gate", {32, 0, 0}, {0.5f, 2}, false);
        gate.get_component<BoxCollider2D>()->set_is_trigger(true);
        auto& ears = ball.add_component<physics_test::Listener>();
        ears.on_trigger = [&](physics_test::Listener&, Collider2D&) {
            ball.transform().set_position({30, 0, 0});
        };
        rb.set_velocity({5, 0});
        run(0.6);
        EXPECT_GE(ears.trigger_enters, 1);
        // At 5 units per second the ball, reaching 0.25 ahead of its centre, meets the gate's side
        // at 31.75 after 0.3 seconds, at x = 31.5. With the move lost it would be near 33 after
        // 0.6 seconds; sent back to 30 it gets to about 31.5 again.
        EXPECT_LT(rb.position().x, 31.8f);  // the body went back with its object
        run(0.02);
        EXPECT_NEAR(ball.transform().position().x, rb.position().x, 1e-4f);
    }
}
