// The balloon loading scene and the squishy ball on their real scenes: where each scene number
// leads after the fourth bunny, the scene going on by itself when nobody pops, a balloon that
// pops once, pops after the fourth loading nothing more, a popped bunny landing on the grass
// (also one popped while still under it), the machine menu sending an open machine through
// the balloons; the squishy choice without a ball, the chosen ball carried into the playroom and
// gone after it, and the spin button's toggle.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/physics3d.h"
#include "engine/ui/button.h"
#include "game/play/squishy/SquishSquash.h"
#include "game/play/squishy/SquishyballScript.h"
#include "game/play/squishy/playingsquishy.h"
#include "game/scenes/kit/build_list.h"
#include "game/shell/session/fresh_start.h"
#include "game/shell/session/saved_keys.h"
#include "game/toys/ClawMachineSelection.h"
#include "game/toys/loading/LoadingManager.h"
#include "tests/game/finger.h"

using namespace engine;
using namespace game;

namespace {

// Base for the tests that run whole game scenes. The scene number, the chosen ball and similar
// values are statics, so they outlive one test's engine; resetting them here stops a test from
// starting with what the one before it left.
struct ToyScenes : game_test::StationTest {
    ToyScenes() {
        start_statics_fresh();
        register_scenes(e);
    }
    std::string scene() { return e.active_scene().name(); }
};

// ---------------------------------------------------------------- the balloons

struct Balloons : ToyScenes {
    // The number has to be set before the scene starts, because the balloon scene takes its
    // destination from this static. The short run lets the scene build itself before manager()
    // looks for the LoadingManager.
    void open(int number) {
        LoadingManager::_SceneNumber = number;
        e.start("LoadingScene");
        run(0.1);
    }
    LoadingManager& manager() { return *e.find_object_of_type<LoadingManager>(); }
    // Calls the click handler directly for first through last, both included. Going round the
    // touch input also lets a test send numbers that have no bunny.
    void pop(int first, int last) {
        for (int n = first; n <= last; ++n)
            manager().OnClickBunnyBaloon(n);
    }
};

struct Leads {
    int number;
    const char* scene;
};

TEST_F(Balloons, TheFourthBunnyOpensTheNumberedSceneAndAnUnknownNumberGoesHome) {
    // 1 and 2 share Machine2, while 0 and 42 stand for numbers with no scene of their own and fall
    // back to the home scene. Number 3 is left to the next test.
    const Leads cases[] = {{1, "Machine2"}, {2, "Machine2"},       {4, "Machine4"},
                           {5, "Machine5"}, {6, "ShopScene"},      {8, "ClawMachineSelection"},
                           {9, "MainMenu"}, {0, "0_0_Main_Scene"}, {42, "0_0_Main_Scene"}};
    for (const Leads& c : cases) {
        open(c.number);
        pop(1, 3);
        // Long enough for a wrong early load to show after three pops, yet it must stay below the
        // quiet time, or the scene would go on by itself.
        run(2);
        EXPECT_EQ(scene(), "LoadingScene") << c.number << ": three bunnies are not enough";
        pop(4, 4);
        run(LoadingManager::kPraiseSeconds + 0.3);
        EXPECT_EQ(scene(), c.scene) << "scene number " << c.number;
    }
}

TEST_F(Balloons, NobodyPoppingTheSceneGoesOnByItselfAndEachPopGivesMoreTime) {
    const Leads cases[] = {{3, "Machine3"}, {8, "ClawMachineSelection"}, {77, "0_0_Main_Scene"}};
    for (const Leads& c : cases) {
        open(c.number);
        // open() has already used 0.1 s, so this stops about 0.4 s short of the quiet limit and
        // the one-second run below passes it.
        run(LoadingManager::kQuietSeconds - 0.5);
        EXPECT_EQ(scene(), "LoadingScene") << c.number;
        run(1);
        EXPECT_EQ(scene(), c.scene) << "scene number " << c.number << " with no bunny popped";
    }
    open(8);
    // The pop comes after about 8.1 s and the scene must still be there 8 s later, so the pop has
    // to push the deadline back. Another 2.5 s without a pop, 10.5 s after the last one, must be
    // past the new deadline.
    run(8);
    pop(1, 1);
    run(8);
    EXPECT_EQ(scene(), "LoadingScene") << "a child popping balloons is not hurried on";
    run(2.5);
    EXPECT_EQ(scene(), "ClawMachineSelection");
}

TEST_F(Balloons, ABalloonPopsOnceAndPopsAfterTheFourthLoadNothingMore) {
    int built = 0;
    // Registering the target again with a builder that only counts turns a second load into built
    // == 2, which the scene name alone would not reveal.
    e.register_scene("ClawMachineSelection", [&built](Scene&) { ++built; });
    open(8);
    pop(1, 1);
    pop(1, 1);
    pop(0, 0);
    // The sequence so far is 1, 1, 0, 7, 8, 9, and just the first of these may count. The wait
    // below is needed because the count rises a moment after the pop.
    pop(7, 9);
    run(0.3);
    EXPECT_EQ(manager()._CountBalon, 1) << "the same bunny twice, or one that is not there";
    // Bunnies 2 to 6 bring the count from 1 to 6. The fourth starts the load; the fifth and sixth
    // still count but must not start another.
    pop(2, 6);
    run(0.3);
    EXPECT_EQ(manager()._CountBalon, 6);
    // Waits out the praise and the quiet time together, so a second load from either a late pop or
    // the quiet timer would have happened by now.
    run(LoadingManager::kPraiseSeconds + LoadingManager::kQuietSeconds);
    EXPECT_EQ(scene(), "ClawMachineSelection");
    EXPECT_EQ(built, 1);
}

TEST_F(Balloons, APoppedBunnyDropsOntoTheGrassAndBounces) {
    open(8);
    run(4);  // the first bunny is up in the sky
    GameObject& bunny = obj("BunnyBaloon1");
    const float high = bunny.transform().position().y;
    tap(obj("Balloon_1"));
    EXPECT_EQ(manager()._CountBalon, 0) << "the bunny lets go a moment after the pop";
    // The second bunny is still coming up from under the meadow when its balloon pops.
    GameObject& low = obj("BunnyBaloon2");
    pop(2, 2);
    run(0.2);
    EXPECT_EQ(manager()._CountBalon, 2);
    EXPECT_FALSE(obj("Hand").active_self());
    auto* body = bunny.get_component<Rigidbody>();
    ASSERT_NE(body, nullptr);
    bool fell = false, bounced = false;
    // Upward speed counts as a bounce only once a fall has been seen, so a first hop upwards at
    // the pop cannot pass for one.
    for (int i = 0; i < 240; ++i) {
        run(game_test::kFrame);
        if (body->velocity.y < -1) fell = true;
        if (fell && body->velocity.y > 0.5f) bounced = true;
    }
    EXPECT_TRUE(bounced);
    const float landed = bunny.transform().position().y;
    EXPECT_LT(landed, high);
    EXPECT_GT(landed, -5.0f) << "it rests on the grass, inside the view";
    EXPECT_NEAR(low.transform().position().y, landed, 0.1f) << "the low one hops up onto it";
}

struct Press {
    int machine;
    bool bought;  // the machine's key is 1
    const char* scene;
    int number;  // the scene number the balloons read afterwards
};

TEST_F(ToyScenes, AnOpenMachineIsReachedThroughTheBalloonsALockedOneInTheShop) {
    // Machine 5 opens without the key and machine 3 with it. The locked 2 and the unknown 9 must
    // both leave 1 behind, not their own number.
    const Press cases[] = {{5, false, "LoadingScene", 5},
                           {3, true, "LoadingScene", 3},
                           {2, false, "ShopScene", 1},
                           {9, false, "ClawMachineSelection", 1}};
    for (const Press& c : cases) {
        // Without this reset, the 5 or 3 from an earlier row could still be in _SceneNumber when a
        // later row is checked.
        start_statics_fresh();
        e.prefs().set_int(keys::GiftMachine, c.bought ? 1 : 0);
        e.start("ClawMachineSelection");
        run(0.1);
        e.find_object_of_type<ClawMachineSelection>()->OnClickMachine(c.machine);
        run(0.1);
        EXPECT_EQ(scene(), c.scene) << "machine " << c.machine;
        EXPECT_EQ(LoadingManager::_SceneNumber, c.number) << "machine " << c.machine;
    }
}

// ---------------------------------------------------------------- the squishy ball

TEST_F(ToyScenes, TheChoiceWithNoBallDroppedStaysAndKeepsNothing) {
    e.start("SquishyBall_Choice");
    run(0.2);
    auto* chooser = e.find_object_of_type<SquishyballScript>();
    ASSERT_NE(chooser, nullptr);
    chooser->squishydragend();
    // Longer than the 1.3 s in which a real choice reaches the playroom in the next test, so a
    // wrongly started change would show.
    run(2);
    EXPECT_EQ(scene(), "SquishyBall_Choice");
    EXPECT_FALSE(SquishyballScript::clickball);
}

TEST_F(ToyScenes, TheChosenBallRidesIntoThePlayroomAndIsGoneAfterIt) {
    e.start("SquishyBall_Choice");
    run(0.2);
    GameObject& ball = obj("Squishy_2");
    drag(ball, obj("roller").transform().position().xy() + Vec2{0, 0.8f});
    run(1.3);
    ASSERT_EQ(scene(), "SquishyBall_Play");
    // The choice is kept twice, in the saved key and in the static; the clickball flag falls once
    // the playroom has taken the ball.
    EXPECT_EQ(e.prefs().get_int(keys::clickball), 2);
    EXPECT_EQ(SquishyballScript::ball, 2);
    EXPECT_FALSE(SquishyballScript::clickball) << "handed over to the playroom";
    GameObject& copy = obj("ChosenBall");
    EXPECT_EQ(copy.transform().position(), obj("ChosenSpot").transform().position());
    EXPECT_EQ(e.find_any("Squishy_2"), nullptr) << "the kept ball is gone once copied";
    obj("SquishyBtn").get_component<Button>()->click();
    run(0.3);
    EXPECT_NE(e.find_any("SquishyBall_2"), nullptr) << "the spinning ball is the chosen kind";
    e.load_scene("Mini_Games");
    run(0.2);
    EXPECT_EQ(e.find_any("Squishy_2"), nullptr);
    EXPECT_EQ(e.find_any("ChosenBall"), nullptr);
}

TEST_F(ToyScenes, ThePlayroomWithoutAChoiceStillSpinsAndTwoQuickPressesPutTheBallAway) {
    e.start("SquishyBall_Play");
    run(0.2);
    EXPECT_EQ(e.find_any("ChosenBall"), nullptr);
    auto& player = *e.find_object_of_type<playingsquishy>();
    // No frame runs between these two calls, so the second must put away a ball that has just been
    // spawned. The third press, further down, proves the toggle still works afterwards.
    player.squishyfuc();
    player.squishyfuc();
    run(0.1);
    EXPECT_EQ(e.find_any("SquishyBall_1"), nullptr) << "spawned and put away again";
    EXPECT_FALSE(playingsquishy::_SpawnedBall);
    player.squishyfuc();
    run(0.5);
    GameObject& spinning = obj("SquishyBall_1");
    EXPECT_TRUE(spinning.compare_tag("SquishyBall"));
    EXPECT_NEAR(spinning.transform().local_scale().x, playingsquishy::kSpinScale, 1e-4);
    const float turned = spinning.transform().local_euler_angles().z;
    run(1);
    EXPECT_NE(spinning.transform().local_euler_angles().z, turned) << "it spins";
}

struct Kind {
    int chosen;
    const char* path;
};

TEST(SquishyKinds, EveryChoiceNamesASpinningBallThatExists) {
    // 0, 4 and -2 have no ball of their own and get ball 1. Choice 2 is covered by the playroom
    // test above.
    const Kind cases[] = {{0, "SquishyBall/SquishyBall_1"},
                          {1, "SquishyBall/SquishyBall_1"},
                          {3, "SquishyBall/SquishyBall_3"},
                          {4, "SquishyBall/SquishyBall_1"},
                          {-2, "SquishyBall/SquishyBall_1"}};
    for (const Kind& c : cases)
        EXPECT_EQ(playingsquishy::template_for(c.chosen), c.path) << c.chosen;
}

TEST_F(ToyScenes, QuickSquashesAlwaysWobbleBackToTheBallsOwnShape) {
    e.start("SquishyBall_Choice");
    run(0.2);
    GameObject& ball = obj("Squishy_1");
    // Taken before the first squash. The second and third squash start while the ball is still out
    // of shape; if one of them took that shape as its resting scale, the final exact comparison
    // would fail.
    const Vec3 rest = ball.transform().local_scale();
    auto& squash = *ball.get_component<SquishSquash>();
    squash.Squash();
    run(0.1);
    EXPECT_NE(ball.transform().local_scale(), rest);
    squash.Squash();
    run(0.15);
    squash.Squash();
    run(1);
    EXPECT_EQ(ball.transform().local_scale(), rest);
    EXPECT_EQ(squash.squashes(), 3);
}

}  // namespace
