/*
 * Checks scene loading, object lookup and the random generator through the engine's own calls. The
 * scene fixture starts in Splash, and each of its scenes makes one root object whose Recorder
 * writes to a shared journal. A load is only requested by the call and takes effect when a frame
 * runs, so tests step frames before they look at the result. The lookup test builds a small
 * hierarchy and then hides parts of it to see what can still be found.
 */
#include "tests/engine/test_support.h"

using namespace engine;
using enginetest::kFrame;
using enginetest::Recorder;

namespace {

struct SceneTest : ::testing::Test {
    Engine e;
    std::vector<std::string> journal;
    SceneTest() {
        // The builders run later, when a scene is entered. Copying n is enough because it points
        // to a string literal, which outlives the loop.
        for (const char* n : {"Splash", "Hub", "Kitchen"})
            e.register_scene(n, [this, n](Scene& s) {
                GameObject& root = s.create(std::string(n) + "Root");
                root.add_component<Recorder>(&journal);
            });
        // The order sets the build index: Splash is 0, Hub 1 and Kitchen 2. Loading by number
        // depends on it.
        e.set_build_list({"Splash", "Hub", "Kitchen"});
        e.start("Splash");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            e.frame(kFrame);
    }
};

TEST_F(SceneTest, LoadSwitchesAtEndOfFrameAndKeepsKeptObjects) {
    GameObject& keeper = e.create_object("Donut_Controller");
    e.dont_destroy_on_load(keeper);
    // A Ref turns false once its object is destroyed, so it can be tested after the switch, when a
    // plain reference to a destroyed object would dangle.
    Ref<GameObject> keep(keeper);
    Ref<GameObject> old(e.find("SplashRoot"));
    ASSERT_TRUE(e.load_scene("Hub"));
    EXPECT_EQ(e.active_scene().name(), "Splash");  // not yet
    frames(1);
    EXPECT_EQ(e.active_scene().name(), "Hub");
    EXPECT_EQ(e.active_scene().build_index(), 1);
    EXPECT_FALSE(old);
    EXPECT_TRUE(keep);
    EXPECT_EQ(e.find("Donut_Controller"), keep.get());
    EXPECT_NE(e.find("HubRoot"), nullptr);
    // Loading by position.
    ASSERT_TRUE(e.load_scene(2));
    frames(1);
    EXPECT_EQ(e.active_scene().name(), "Kitchen");
    EXPECT_TRUE(keep);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndTheSceneStays) {
    engine::log::Capture cap;
    EXPECT_FALSE(e.load_scene("Nowhere"));
    EXPECT_FALSE(e.load_scene(17));
    EXPECT_EQ(e.load_scene_async("Nowhere"), nullptr);
    frames(1);
    EXPECT_EQ(e.active_scene().name(), "Splash");
    EXPECT_TRUE(cap.contains("Nowhere"));
    EXPECT_TRUE(cap.contains("17"));
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto op = e.load_scene_async("Hub");
    ASSERT_TRUE(op);
    op->allow_scene_activation = false;
    float last = 0;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    // With activation held back, progress climbs without ever falling and stops at 0.9. The
    // remaining step is the switch itself, which needs one frame after permission is given.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->is_done());
    EXPECT_EQ(e.active_scene().name(), "Splash");
    op->allow_scene_activation = true;
    frames(1);
    EXPECT_TRUE(op->is_done());
    EXPECT_EQ(e.active_scene().name(), "Hub");
}

TEST_F(SceneTest, AsyncProgressRisesOnRealTimeEvenWhenPaused) {
    // Scaled time stands still at 0, so the load can finish within these 60 frames only if it is
    // driven by unscaled time.
    e.set_time_scale(0);
    auto op = e.load_scene_async("Kitchen");
    frames(60);
    EXPECT_EQ(e.active_scene().name(), "Kitchen");
}

TEST_F(SceneTest, SceneChangeCallsDestroyHooksAndSavesStore) {
    e.prefs().set_int("TotalCoin", 5);
    // Drops what Splash wrote while starting, so the entries found below come from the change of
    // scene.
    journal.clear();
    e.load_scene("Hub");
    frames(1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "SplashRoot:on_destroy"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "HubRoot:awake"), journal.end());
    EXPECT_FALSE(e.prefs().dirty());
}

struct FindTest : enginetest::EngineFixture {};

TEST_F(FindTest, FindsActiveObjectsInHierarchyOrder) {
    GameObject& a = e.create_object("A");
    GameObject& b = e.create_object("Item", &a.transform());
    GameObject& c = e.create_object("Item");
    b.set_tag("Coin");
    c.set_tag("Coin");
    EXPECT_EQ(e.find("Item"), &b);
    EXPECT_EQ(e.find("A/Item"), &b);
    EXPECT_EQ(e.find("/A/Item"), &b);
    EXPECT_EQ(e.find_with_tag("Coin"), &b);
    EXPECT_EQ(e.find_all_with_tag("Coin"), (std::vector<GameObject*>{&b, &c}));
    // Hiding the parent hides b as well, although b's own flag is untouched. The search then moves
    // on to c, the next Item in hierarchy order.
    a.set_active(false);
    EXPECT_EQ(e.find("Item"), &c);
    EXPECT_EQ(e.find("A/Item"), nullptr);
    EXPECT_EQ(e.find_any("Item"), &b);  // hidden objects too, in hierarchy order
    EXPECT_EQ(e.find_all_with_tag("Coin"), (std::vector<GameObject*>{&c}));
    EXPECT_EQ(e.find("Missing"), nullptr);
    auto& r = c.add_component<Recorder>();
    EXPECT_EQ(e.find_object_of_type<Recorder>(), &r);
    EXPECT_EQ(e.find_component_by_class("Recorder"), &r);
    c.set_active(false);
    EXPECT_EQ(e.find_object_of_type<Recorder>(), nullptr);
}

TEST(RandomTest, RangesAndSeeds) {
    Random r(1);
    bool saw_lo = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);  // the upper end is excluded
        saw_lo |= v == 0;
        float f = r.range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(saw_lo);
    // With the upper end excluded, 5 to 5 holds no value at all; the generator answers with the
    // bound itself.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(2.0f, 2.0f), 2.0f);
    Random a(42), b(42);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

}  // namespace
