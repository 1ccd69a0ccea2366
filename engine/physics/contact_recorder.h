#pragma once
// Listens to the Box2D world during a step and only records: the first touch and the last
// parting of each pair of colliders (a collider may own several fixtures, a chain has many
// pieces). The physics layer delivers the records after the step, when scripts may change
// the world.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Collider2D;
class GameObject;
class WheelJoint2D;

struct ContactRecord {
    bool begin = true;
    bool trigger = false;
    Ref<Collider2D> a, b;
    Ref<GameObject> body_a, body_b;  // objects of the bodies, when a body is on a parent
    std::array<Vec2, 2> points{};
    int point_count = 0;
    Vec2 normal;             // from a towards b
    Vec2 relative_velocity;  // b's velocity minus a's at the contact
};

class ContactRecorder : public b2ContactListener, public b2DestructionListener {
  public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    // Fixture-level touches that do not come from Box2D contacts (kinematic trigger overlaps).
    void touch(b2Fixture* a, b2Fixture* b, bool begin, b2Contact* contact = nullptr);

    std::vector<ContactRecord> take() {
        std::vector<ContactRecord> out;
        out.swap(records_);
        return out;
    }
    bool empty() const { return records_.empty(); }
    void clear() {
        records_.clear();
        touching_.clear();
    }

  private:
    std::unordered_map<std::uint64_t, int> touching_;
    std::vector<ContactRecord> records_;
};

}  // namespace engine
