/*
 * Builds small trees of game objects and checks how transforms combine with their parents, how
 * active flags and lookups follow the tree, when handles go false and what a copy takes along. The
 * fixture's engine e creates the objects, and frames(1) runs a frame where one is needed, as
 * destroying takes effect at its end. The handle test for a dead engine makes and drops an engine
 * of its own, because its handles must outlive it.
 */
#include <cmath>
#include <vector>

#include "tests/engine/test_support.h"

using namespace engine;
using enginetest::EngineFixture;

namespace {

void expect_near(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

using ObjectTest = EngineFixture;

TEST_F(ObjectTest, WorldValuesFollowTheParentChain) {
    struct Case {
        Vec3 parent_pos;
        float parent_z;
        Vec3 parent_scale;
        Vec3 child_local;
        Vec3 want_world;
    };
    // The parent applies scale, then rotation, then position. In the fourth case (1, 0, 0) is
    // doubled to (2, 0, 0), turned by 180 to (-2, 0, 0) and moved by (1, 1, 0) to (-1, 1, 0).
    const Case cases[] = {
        {{0, 0, 0}, 0, {1, 1, 1}, {1, 2, 0}, {1, 2, 0}},
        {{5, 5, 0}, 0, {1, 1, 1}, {1, 0, 0}, {6, 5, 0}},
        {{0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {{1, 1, 0}, 180, {2, 2, 1}, {1, 0, 0}, {-1, 1, 0}},
        {{0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
    };
    for (const Case& c : cases) {
        GameObject& p = e.create_object("P");
        p.transform().set_position(c.parent_pos);
        p.transform().set_rotation(Quat::euler_z(c.parent_z));
        p.transform().set_local_scale(c.parent_scale);
        GameObject& ch = e.create_object("C", &p.transform());
        ch.transform().set_local_position(c.child_local);
        expect_near(ch.transform().position(), c.want_world);
        // Setting the world position back gives the same local position.
        ch.transform().set_position(c.want_world);
        expect_near(ch.transform().local_position(), c.child_local);
        expect_near(p.transform().inverse_transform_point(c.want_world), c.child_local);
    }
}

TEST_F(ObjectTest, ReparentingKeepsWorldValuesOrLocalOnes) {
    GameObject& a = e.create_object("A");
    a.transform().set_position({10, 0, 0});
    a.transform().set_rotation(Quat::euler_z(90));
    GameObject& b = e.create_object("B");
    b.transform().set_position({3, 4, 0});
    b.transform().set_parent(&a.transform(), true);
    expect_near(b.transform().position(), {3, 4, 0});
    // The parent is turned by 90, so the local rotation must become -90 for the world angle to
    // stay 0.
    EXPECT_NEAR(b.transform().euler_angles().z, 0, 1e-3);

    GameObject& c = e.create_object("C");
    c.transform().set_local_position({1, 0, 0});
    c.transform().set_parent(&a.transform(), false);
    // The kept local offset (1, 0, 0) turns with the parent to (0, 1, 0) and lands at (10, 1, 0).
    expect_near(c.transform().position(), {10, 1, 0});
    // A cycle is refused.
    a.transform().set_parent(&c.transform());
    // c is already a child of a, so accepting it as a's parent would close a loop that a walk up
    // the parents could not leave.
    EXPECT_EQ(a.transform().parent(), nullptr);
}

TEST(QuatTest, EulerAnglesReadBackInZeroTo360) {
    const float zs[] = {0, 45, 90, 180, 270, -90, 359, 720 + 30};
    for (float z : zs)
        EXPECT_NEAR(Quat::euler_z(z).euler_z(), wrap_degrees(z), 1e-3) << z;
    Vec3 e = Quat::euler(30, 40, 50).euler_angles();
    expect_near(e, {30, 40, 50}, 1e-2f);
    // The result is the signed shortest way: 350 to 10 is 20 forward across zero, not 340 back.
    EXPECT_NEAR(delta_angle(350, 10), 20, 1e-4);
    EXPECT_NEAR(delta_angle(10, 350), -20, 1e-4);
}

TEST_F(ObjectTest, ActiveInHierarchyFollowsParents) {
    GameObject& a = e.create_object("A");
    GameObject& b = e.create_object("B", &a.transform());
    GameObject& c = e.create_object("C", &b.transform());
    a.set_active(false);
    EXPECT_TRUE(c.active_self());
    EXPECT_FALSE(c.active_in_hierarchy());
    a.set_active(true);
    b.set_active(false);
    EXPECT_TRUE(a.active_in_hierarchy());
    EXPECT_FALSE(c.active_in_hierarchy());
}

TEST_F(ObjectTest, RefTestsFalseAfterDestroyAtEndOfFrame) {
    GameObject& a = e.create_object("A");
    auto& rec = a.add_component<enginetest::Recorder>();
    Ref<GameObject> obj(a);
    Ref<enginetest::Recorder> comp(rec);
    Ref<enginetest::Recorder> empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    e.destroy(a);
    EXPECT_TRUE(obj);  // still there until the frame ends
    frames(1);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    EXPECT_EQ(comp.get(), nullptr);
}

// Scripts keep handles in statics that outlive an engine: once the engine is gone they test
// false, whether the object was in the scene, kept across scenes, hidden or a child.
TEST(RefTest, HandlesTestFalseOnceTheirEngineIsGone) {
    // Declared outside the inner block so that they are still alive after the engine's destructor
    // has run at its end.
    std::vector<Ref<GameObject>> objects;
    std::vector<Ref<enginetest::Recorder>> scripts;
    {
        Engine other;
        GameObject& plain = other.create_object("Plain");
        GameObject& kept = other.create_object("Kept");
        other.dont_destroy_on_load(kept);
        GameObject& hidden = other.create_object("Hidden");
        hidden.set_active(false);
        GameObject& child = other.create_object("Child", &plain.transform());
        for (GameObject* o : {&plain, &kept, &hidden, &child}) {
            objects.emplace_back(o);
            scripts.emplace_back(&o->add_component<enginetest::Recorder>());
        }
        // Proves that the handles held objects while the engine lived; otherwise the false results
        // below could come from handles that were empty throughout.
        for (auto& r : objects)
            ASSERT_TRUE(r);
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_FALSE(objects[i]) << i;
        EXPECT_EQ(scripts[i].get(), nullptr) << i;
    }
}

TEST_F(ObjectTest, ComponentsAreFoundByTypeAndClassName) {
    GameObject& a = e.create_object("A");
    GameObject& b = e.create_object("B", &a.transform());
    auto& rec = b.add_component<enginetest::Recorder>();
    EXPECT_EQ(a.get_component<enginetest::Recorder>(), nullptr);
    EXPECT_EQ(a.get_component_in_children<enginetest::Recorder>(), &rec);
    EXPECT_EQ(b.get_component_in_parent<enginetest::Recorder>(), &rec);
    EXPECT_EQ(b.get_component_by_class("Recorder"), &rec);
    b.set_active(false);
    // The search passes over the inactive b until the next call asks for inactive objects too;
    // find by name still reaches it.
    EXPECT_EQ(a.get_component_in_children<enginetest::Recorder>(), nullptr);
    EXPECT_EQ(a.get_component_in_children<enginetest::Recorder>(true), &rec);
    EXPECT_EQ(a.transform().find("B"), &b.transform());
}

TEST_F(ObjectTest, SiblingIndexOrdersChildren) {
    GameObject& p = e.create_object("P");
    GameObject& a = e.create_object("A", &p.transform());
    GameObject& b = e.create_object("B", &p.transform());
    GameObject& c = e.create_object("C", &p.transform());
    // The order goes from A, B, C to C, A, B, then to C, B, A once a is moved last, which leaves b
    // at 1.
    c.transform().set_sibling_index(0);
    EXPECT_EQ(p.transform().child(0), &c.transform());
    EXPECT_EQ(a.transform().sibling_index(), 1);
    a.transform().set_as_last_sibling();
    EXPECT_EQ(p.transform().child(2), &a.transform());
    EXPECT_EQ(b.transform().sibling_index(), 1);
}

TEST_F(ObjectTest, InstantiateCopiesTreeAndFieldsThenWakes) {
    std::vector<std::string> j;
    GameObject& tpl = e.create_object("Coin");
    tpl.set_tag("Coin");
    tpl.transform().set_position({2, 3, 0});
    auto& rec = tpl.add_component<enginetest::Recorder>(&j);
    rec.hits = 7;
    e.create_object("Shine", &tpl.transform());
    // Drops what the template itself logged, so the final check sees the copy's entries alone.
    // They arrive in j because the copy takes over the journal pointer along with hits.
    j.clear();
    GameObject* copy = e.instantiate(tpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Coin(Clone)");
    EXPECT_EQ(copy->tag(), "Coin");
    expect_near(copy->transform().position(), {2, 3, 0});
    ASSERT_NE(copy->get_component<enginetest::Recorder>(), nullptr);
    EXPECT_EQ(copy->get_component<enginetest::Recorder>()->hits, 7);
    EXPECT_NE(copy->transform().find("Shine"), nullptr);
    EXPECT_EQ(j, (std::vector<std::string>{"Coin(Clone):awake", "Coin(Clone):on_enable"}));
}

}  // namespace
