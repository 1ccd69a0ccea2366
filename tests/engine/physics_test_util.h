/*
 * Each test gets a fresh World, whose SetUp starts the engine before the test body runs. The test
 * fills the scene through make or box, then calls run; contacts found during those frames reach
 * the Listener callbacks, and the test reads the counters afterwards. The 2D and 3D callbacks
 * share the same counters, so one Listener serves either kind of physics.
 */
#pragma once
// Shared set-up of the physics tests: an engine with an empty scene, stepped one fixed step
// per frame, and a component that counts the contacts it hears.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"

namespace physics_test {

struct Listener : engine::Component {
    SNACK_CLASS(Listener)
  public:
    // Totals since creation, never reset here. Of the 3D callbacks, only the trigger enter records
    // last_other; impact_speed and contact_count come from 2D collisions alone.
    int trigger_enters = 0, trigger_exits = 0, collision_enters = 0, collision_exits = 0;
    float impact_speed = 0;
    int contact_count = 0;
    std::string last_other;
    std::function<void(Listener&, const engine::Collision2D&)> on_hit;
    std::function<void(Listener&, engine::Collider2D&)> on_trigger;

    void on_trigger_enter_2d(engine::Collider2D& o) override {
        ++trigger_enters;
        last_other = o.game_object().name();
        if (on_trigger) on_trigger(*this, o);
    }
    void on_trigger_exit_2d(engine::Collider2D&) override { ++trigger_exits; }
    void on_collision_enter_2d(const engine::Collision2D& c) override {
        ++collision_enters;
        impact_speed = c.relative_velocity.length();
        contact_count = c.contact_count;
        last_other = c.game_object->name();
        // Called last, so the hook already sees this contact in the counters and fields.
        if (on_hit) on_hit(*this, c);
    }
    void on_collision_exit_2d(const engine::Collision2D&) override { ++collision_exits; }
    void on_trigger_enter(engine::Collider3D& o) override {
        ++trigger_enters;
        last_other = o.game_object().name();
    }
    void on_trigger_exit(engine::Collider3D&) override { ++trigger_exits; }
    void on_collision_enter(const engine::Collision3D&) override { ++collision_enters; }
};

class World : public ::testing::Test {
  protected:
    engine::Engine e;
    void SetUp() override {
        e.register_scene("S", [](engine::Scene&) {});
        e.start("S");
    }
    engine::GameObject& make(const std::string& name, engine::Vec3 pos,
                             engine::Transform* parent = nullptr) {
        engine::GameObject& o = e.create_object(name, parent);
        // With a parent, pos is an offset from it; without one, it is a world position.
        if (parent)
            o.transform().set_local_position(pos);
        else
            o.transform().set_position(pos);
        return o;
    }
    engine::GameObject& box(const std::string& name, engine::Vec3 pos, engine::Vec2 size,
                            bool body) {
        engine::GameObject& o = make(name, pos);
        o.add_component<engine::BoxCollider2D>().set_size(size);
        if (body) o.add_component<engine::Rigidbody2D>();
        return o;
    }
    // Frames of one fixed step each.
    void run(double seconds) {
        // Rounded, not truncated: the quotient can fall a hair below a whole number, and a cast
        // alone would then lose a step. Less than half a step runs no frame.
        int n = static_cast<int>(std::lround(seconds / engine::Time::kFixedStep));
        for (int i = 0; i < n; ++i)
            e.frame(engine::Time::kFixedStep);
    }
};

}  // namespace physics_test
