/*
 * Checks what gets drawn, in which order and where, by building small scenes and reading back the
 * draw list, bounds and masks. A test hands its scene to run, keeps pointers to the components it
 * wants to change, and asks for the order again after each change. Sorting layers and sprite
 * definitions are shared by the process, so the fixture sets the layers before each test and
 * resets both afterwards. Text fields are tested alone, without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/draw_order.h"

namespace engine {
namespace {

class SpriteTest : public ::testing::Test {
  protected:
    // Layers are listed from back to front, so Background is drawn first and Pop_Topping last.
    void SetUp() override { SortingLayers::define({"Background", "Default", "Pop_Topping"}); }
    void TearDown() override {
        SortingLayers::define({});
        Sprites::clear();
    }
    // Builds the scene and runs one frame so everything is awake.
    void run(std::function<void(Scene&)> build) {
        // Lambdas passed in may capture a test's locals by reference, because the scene is built
        // before run returns.
        e.register_scene("S", std::move(build));
        e.start("S");
        e.frame(1.0 / 60);
    }
    // Names in drawing order, back to front. A new list is built on each call, so changes to
    // fields since the last call show up in the result.
    std::vector<std::string> world_order() {
        DrawList list;
        list.build();
        std::vector<std::string> names;
        for (auto* r : list.world)
            names.push_back(r->name());
        return names;
    }
    // Owns the scene, so component pointers saved while building stay usable through the test
    // body.
    Engine e;
};

// Sprite "pic" is never defined here; having a name is enough to be listed, which is all the order
// tests need.
SpriteRenderer& sprite(Scene& s, const char* name, const char* layer, int order,
                       Transform* parent = nullptr) {
    auto& r = s.create(name, parent).add_component<SpriteRenderer>("pic");
    r.sorting_layer = layer;
    r.sorting_order = order;
    return r;
}

// Layer beats order: "back" at 100 still comes first and "pop" at -5 last. Three sprites tie on
// Default at order 2 and fall back to the hierarchy, where a child follows its parent and comes
// before the parent's next sibling. Text is sorted among the sprites by the same rule.
TEST_F(SpriteTest, DrawOrderIsLayerThenOrderThenHierarchy) {
    run([](Scene& s) {
        sprite(s, "pop", "Pop_Topping", -5);
        sprite(s, "back", "Background", 100);
        auto& parent = sprite(s, "parent", "Default", 2);
        sprite(s, "child_same_order", "Default", 2, &parent.transform());
        sprite(s, "low", "Default", 1);
        sprite(s, "later_same_order", "Default", 2);
        s.create("text").add_component<TextMesh>("12").sorting_order = 3;
    });
    EXPECT_EQ(world_order(), (std::vector<std::string>{"back", "low", "parent", "child_same_order",
                                                       "later_same_order", "text", "pop"}));
}

TEST_F(SpriteTest, DrawOrderSkipsHiddenDisabledAndEmpty) {
    GameObject* hidden_parent = nullptr;
    SpriteRenderer* disabled = nullptr;
    run([&](Scene& s) {
        sprite(s, "shown", "Default", 0);
        auto& p = s.create("hidden_parent");
        sprite(s, "under_hidden", "Default", 0, &p.transform());
        hidden_parent = &p;
        disabled = &sprite(s, "disabled", "Default", 0);
        s.create("no_sprite").add_component<SpriteRenderer>();
        s.create("no_text").add_component<TextMesh>();
    });
    // Switching off the parent is enough to drop its child from the list. When both are switched
    // back on, the old hierarchy order returns, while the renderers without a sprite or text stay
    // out.
    hidden_parent->set_active(false);
    disabled->set_enabled(false);
    EXPECT_EQ(world_order(), std::vector<std::string>{"shown"});
    hidden_parent->set_active(true);
    disabled->set_enabled(true);
    EXPECT_EQ(world_order(), (std::vector<std::string>{"shown", "under_hidden", "disabled"}));
}

TEST_F(SpriteTest, ChangingLayerOrOrderResorts) {
    SpriteRenderer* a = nullptr;
    run([&](Scene& s) {
        a = &sprite(s, "a", "Default", 0);
        sprite(s, "b", "Default", 0);
    });
    EXPECT_EQ(world_order(), (std::vector<std::string>{"a", "b"}));
    // Both start at order 0, where creation order puts "a" first; raising it to 1 moves it behind
    // "b" in the list.
    a->sorting_order = 1;
    EXPECT_EQ(world_order(), (std::vector<std::string>{"b", "a"}));
    a->sorting_order = 0;
    a->sorting_layer = "Background";
    EXPECT_EQ(world_order(), (std::vector<std::string>{"a", "b"}));
    // Adding a layer keeps the others where they were; by-name writes reach the same fields.
    SortingLayers::add("Front");
    ASSERT_TRUE(a->class_info().find_field("sorting_layer")->set(*a, Value{std::string("Front")}));
    EXPECT_EQ(world_order(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(SpriteTest, UnknownLayerWarnsOnceAndSortsAsDefault) {
    SpriteRenderer* odd = nullptr;
    run([&](Scene& s) {
        odd = &sprite(s, "odd", "NoSuchLayer", 1);
        sprite(s, "front", "Pop_Topping", 0);
        sprite(s, "default", "Default", 0);
    });
    // Capturing has to begin before the first ordering, since the warning is not repeated by later
    // ones.
    log::Capture cap;
    EXPECT_EQ(world_order(), (std::vector<std::string>{"default", "odd", "front"}));
    world_order();
    EXPECT_TRUE(cap.contains("NoSuchLayer"));
    // First and last occurrence are the same position only if the name was logged once.
    EXPECT_EQ(cap.text().find("NoSuchLayer"), cap.text().rfind("NoSuchLayer"));
    EXPECT_EQ(odd->sorting_layer_order(), SortingLayers::order_of("Default"));
}

TEST_F(SpriteTest, DefiningLayersWithoutDefaultPutsItAtTheBack) {
    log::Capture cap;
    // The repeated "A" is dropped with a warning, and the missing Default goes in front of the
    // list, which is the back of the drawing.
    SortingLayers::define({"A", "B", "A"});
    EXPECT_EQ(SortingLayers::names(), (std::vector<std::string>{"Default", "A", "B"}));
    EXPECT_TRUE(cap.contains("listed twice"));
}

TEST_F(SpriteTest, BoundsFollowSpriteSizeTransformPivotAndFlip) {
    Sprites::define("bun", {200, 100});              // 2 x 1 units, centred pivot
    Sprites::define("arrow", {50, 50}, 50, {0, 0});  // 1 x 1 unit, pivot bottom left
    // Bounds are the lower left corner plus width and height. The second case scales 2 x 1 units
    // to 4 x 0.5, and centring that on (3, 1) gives the corner (1, 0.75). A quarter turn swaps
    // width and height. Flipping mirrors around the pivot, so the arrow at x 1 covers 0 to 1
    // instead of 1 to 2.
    struct Case {
        const char* sprite;
        Vec3 position, scale;
        float angle_z;
        bool flip_x;
        Rect want;
    } cases[] = {
        {"bun", {0, 0, 0}, {1, 1, 1}, 0, false, {-1, -0.5f, 2, 1}},
        {"bun", {3, 1, 0}, {2, 0.5f, 1}, 0, false, {1, 0.75f, 4, 0.5f}},
        {"bun", {0, 0, 0}, {1, 1, 1}, 90, false, {-0.5f, -1, 1, 2}},
        {"arrow", {1, 1, 0}, {1, 1, 1}, 0, false, {1, 1, 1, 1}},
        {"arrow", {1, 1, 0}, {1, 1, 1}, 0, true, {0, 1, 1, 1}},
        {"unknown", {0, 0, 0}, {3, 3, 1}, 0, false, {-1.5f, -1.5f, 3, 3}},  // placeholder 1x1
    };
    // Filled in the order of the cases, so one index serves both in the checks below.
    std::vector<SpriteRenderer*> rs;
    run([&](Scene& s) {
        for (const Case& c : cases) {
            auto& o = s.create(c.sprite);
            o.transform().set_position(c.position);
            o.transform().set_local_scale(c.scale);
            o.transform().set_euler_angles({0, 0, c.angle_z});
            auto& r = o.add_component<SpriteRenderer>(c.sprite);
            r.flip_x = c.flip_x;
            rs.push_back(&r);
        }
    });
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        Rect b = rs[i]->bounds(), w = cases[i].want;
        EXPECT_NEAR(b.x, w.x, 1e-4);
        EXPECT_NEAR(b.y, w.y, 1e-4);
        EXPECT_NEAR(b.width, w.width, 1e-4);
        EXPECT_NEAR(b.height, w.height, 1e-4);
    }
}

TEST_F(SpriteTest, BadSpriteDefinitionsAreReportedAndRepaired) {
    log::Capture cap;
    // The negative width becomes 0 and the zero pixels per unit falls back to 100, so 20 pixels
    // make 0.2 units.
    Sprites::define("bad", {-10, 20}, 0);
    SpriteInfo s = Sprites::find("bad");
    EXPECT_TRUE(cap.contains("negative size"));
    EXPECT_TRUE(cap.contains("pixels per unit"));
    EXPECT_EQ(s.pixel_size, (Vec2{0, 20}));
    EXPECT_EQ(s.world_size(), (Vec2{0, 0.2f}));
    EXPECT_FALSE(Sprites::find("never").known);
}

TEST_F(SpriteTest, MaskContainsOnlyItsSpriteArea) {
    Sprites::define("hole", {100, 100});
    SpriteMask* m = nullptr;
    run([&](Scene& s) {
        auto& o = s.create("mask");
        o.transform().set_position({5, 0, 0});
        m = &o.add_component<SpriteMask>("hole");
        s.create("inside").add_component<SpriteRenderer>("pic").mask_interaction =
            MaskInteraction::visible_inside_mask;
    });
    // 100 pixels are one unit, centred on x 5, so the mask reaches from 4.5 to 5.5: 5.4 is inside
    // and 5.6 is not.
    EXPECT_TRUE(m->contains({5.4f, 0.4f}));
    EXPECT_FALSE(m->contains({5.6f, 0}));
    DrawList list;
    list.build();
    ASSERT_EQ(list.masks.size(), 1u);
    m->set_enabled(false);
    // Rebuilding the same list must also drop the mask that the first build put there.
    list.build();
    EXPECT_TRUE(list.masks.empty());
}

TEST(TextMeshTest, FieldsReadAndWriteByName) {
    TextMesh t("0");
    const ClassInfo& info = t.class_info();
    // Writing by name converts where it can: the integer 120 becomes text and 4.0 becomes the
    // order 4, but a word cannot become a number, so that write returns false.
    ASSERT_TRUE(info.find_field("text")->set(t, Value{std::int64_t{120}}));
    EXPECT_EQ(t.text(), "120");
    EXPECT_EQ(to_string(info.find_field("text")->get(t)), "120");
    EXPECT_FALSE(info.find_field("sorting_order")->set(t, Value{std::string("front")}));
    ASSERT_TRUE(info.find_field("sorting_order")->set(t, Value{4.0}));
    EXPECT_EQ(t.sorting_order, 4);
}

}  // namespace
}  // namespace engine
