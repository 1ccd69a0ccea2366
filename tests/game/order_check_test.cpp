// The order check and the judges' score: how a burger is held against the order, the level
// it unlocks and pays for, and the judges' marks.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "game/kitchen/check/Next_Btn_Topping_Scene.h"
#include "game/kitchen/check/order_check.h"
#include "game/kitchen/judges/No_Count.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/fresh_start.h"
#include "game/shell/session/saved_keys.h"

using namespace game;

namespace {

// The sauce comes fourth and the capsicum fifth here, while Result::match holds them the other way
// round.
const Donut_Creat kOrder{"bun_brioche", "onion", "cheese_slice", "mayo", "capsicum_red"};

// Five kinds at 2 marks each make 10 the most a burger can get. Lettuce, tomato, ketchup and onion
// on the right bun score 2 for the bun and 2 for the onion, with nothing taken off for the rest.
TEST(OrderCheck, MarksTwoPerKindOnceEachWhateverElseLiesOnTheBurger) {
    struct Case {
        const char* what;
        std::string bun;
        std::vector<std::string> placed;
        float marks;
        std::array<bool, 5> match;  // bun, vegetable, cheese, capsicum, sauce
    };
    std::vector<std::string> twenty_cheeses(20, "cheese_slice");
    const Case cases[] = {
        {"all five",
         "bun_brioche",
         {"patty", "onion", "cheese_slice", "capsicum_red", "mayo"},
         10,
         {true, true, true, true, true}},
        {"the bun alone", "bun_brioche", {}, 2, {true, false, false, false, false}},
        {"twenty cheeses", "bun_plain", twenty_cheeses, 2, {false, false, true, false, false}},
        {"wrong pieces cost nothing",
         "bun_brioche",
         {"lettuce", "tomato", "ketchup", "onion"},
         4,
         {true, true, false, false, false}},
        {"no bun picked", "", {"mayo"}, 2, {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        order_check::Result r = order_check::compare(kOrder, c.bun, c.placed);
        EXPECT_EQ(r.marks, c.marks) << c.what;
        EXPECT_EQ(r.match, c.match) << c.what;
    }
}

// The result names what was actually built, not just what matched: the bun is reported as
// bun_plain although the order asks for bun_brioche.
TEST(OrderCheck, TheBuiltBurgerNamesTheMatchingPieceElseTheFirstOfItsKind) {
    order_check::Result r = order_check::compare(
        kOrder, "bun_plain", {"lettuce", "onion", "cheese_melt", "cheese_swiss", "ketchup"});
    EXPECT_EQ(r.made.Burger, "bun_plain");
    EXPECT_EQ(r.made.Vegetable, "onion");     // the match wins over the lettuce placed first
    EXPECT_EQ(r.made.Cheese, "cheese_melt");  // no match: the first cheese
    EXPECT_EQ(r.made.Souce, "ketchup");
    EXPECT_EQ(r.made.Capsicum, "");  // none placed
    // An empty order matches nothing, even an empty burger.
    EXPECT_EQ(order_check::compare(Donut_Creat{}, "", {}).marks, 0);
}

// Bun and vegetable weigh 2, cheese, sauce and capsicum 1 each, which makes 7. Losing the
// vegetable and the sauce costs 2 + 1 and leaves 4.
TEST(JudgesScore, OrderWeighsBunAndVegetableDouble) {
    EXPECT_EQ(No_Count::score(kOrder, kOrder), 7);
    Donut_Creat made = kOrder;
    made.Vegetable = "lettuce";
    made.Souce.clear();
    EXPECT_EQ(No_Count::score(kOrder, made), 4);
    EXPECT_EQ(No_Count::score(kOrder, Donut_Creat{}), 0);
}

TEST(JudgesScore, MarksScatterAroundTheScoreAndTheVoiceFollowsIt) {
    // The draws at both ends of their ranges, and halfway.
    for (float at : {0.0f, 0.5f, 1.0f}) {
        // Stands in for the random draw: it returns a fixed fraction of the range, so the extreme
        // marks are reached on every run.
        auto pick = [at](float lo, float hi) { return lo + (hi - lo) * at; };
        for (int m : {0, 1}) {
            // Near zero the scatter is clamped below: a score of 0 may give marks of 0 or 1, but
            // no negative ones.
            for (int mark : No_Count::judges(static_cast<float>(m), pick)) {
                EXPECT_GE(mark, 0) << m;
                EXPECT_LE(mark, m + 1) << m;
            }
        }
        // From 2 up there is room on both sides. The middle judge gives the score itself, the
        // first at most one less and the last at most one more.
        auto two = No_Count::judges(2, pick);
        EXPECT_EQ(two[1], 2);
        EXPECT_GE(two[0], 1);
        EXPECT_LE(two[2], 3);
    }
    // Halves go to the even neighbour, so 2.5 becomes 2, where rounding halves up would give 3.
    EXPECT_EQ(No_Count::round_half_even(2.5f), 2);
    EXPECT_EQ(No_Count::round_half_even(3.5f), 4);
    // Both limits belong to the lower voice: exactly 4 is still voice 0 and exactly 6 still voice
    // 1.
    const std::pair<float, int> voices[] = {{0, 0}, {4, 0}, {4.1f, 1}, {6, 1}, {7, 2}};
    for (auto [m, voice] : voices)
        EXPECT_EQ(No_Count::verdict(m), voice) << m;
}

// A level finished in the topping scene: what it unlocks and what the next one costs.
struct LevelProgress : ::testing::Test {
    engine::Engine e;
    // Filled when the engine builds "Table", so it is null until e.start. The scene owns the
    // component, and the pointer is good only as long as that scene stays loaded.
    Next_Btn_Topping_Scene* check = nullptr;
    LevelProgress() {
        start_statics_fresh();
        // The builder has to be registered before e.start("Table") runs it and sets check.
        e.register_scene("Table", [this](engine::Scene& s) {
            check = &s.create("Check").add_component<Next_Btn_Topping_Scene>();
        });
        e.register_scene("6_Burger_Topping", [](engine::Scene&) {});
        e.register_scene("levelSelection", [](engine::Scene&) {});
        e.start("Table");
        GameManager1::Instance()._G_Level_Scene = 1;
    }
    int pref(const char* k) { return e.prefs().get_int(k); }
};

// level_Val is the newest open level, and only finishing that one raises it. With 3 open,
// finishing level 1 changes nothing, while finishing level 3 opens level 4.
TEST_F(LevelProgress, FinishingTheNewestLevelOpensTheNextOnceAndAReplayChangesNothing) {
    e.prefs().set_int(keys::level_Val, 3);
    level_selection::temp_level_value = 1;  // an older level
    check->Set_level_values();
    EXPECT_FALSE(check->raised());
    EXPECT_EQ(pref(keys::level_Val), 3);
    level_selection::temp_level_value = 3;
    check->Set_level_values();
    EXPECT_TRUE(check->raised());
    EXPECT_EQ(pref(keys::level_Val), 4);
    // The last level opens nothing beyond the map.
    e.prefs().set_int(keys::level_Val, Next_Btn_Topping_Scene::kLevels - 1);
    level_selection::temp_level_value = Next_Btn_Topping_Scene::kLevels - 1;
    check->Set_level_values();
    EXPECT_FALSE(check->raised());
    EXPECT_EQ(pref(keys::level_Val), Next_Btn_Topping_Scene::kLevels - 1);
}

// No frame runs between the presses, so a requested scene load does not yet take check away.
TEST_F(LevelProgress, TheNextLevelIsPaidOnceAtItsOwnPriceAndNeverBelowZero) {
    e.prefs().set_int(keys::level_Val, 2);
    // Marks the next level as still to be paid for. Paying sets it back to 0, which is why the
    // replay at the end is free.
    e.prefs().set_int(keys::isPerchsed, 1);
    level_selection::temp_level_value = 1;
    const int price = Next_Btn_Topping_Scene::level_price(2);
    // The price comes from the table, so the test survives a price change, but a free level would
    // make the "too few coins" step meaningless.
    ASSERT_GT(price, 0);
    e.prefs().set_int(keys::TotalCoin, price - 1);
    check->Next_Btn_();
    EXPECT_EQ(level_selection::temp_level_value, 1) << "too few coins: the level stays";
    EXPECT_EQ(pref(keys::TotalCoin), price - 1);
    // Five coins above the price, so the remainder shows that exactly the price was taken.
    e.prefs().set_int(keys::TotalCoin, price + 5);
    check->Next_Btn_();
    EXPECT_EQ(level_selection::temp_level_value, 2);
    EXPECT_EQ(pref(keys::TotalCoin), 5);
    EXPECT_EQ(pref(keys::isPerchsed), 0);
    EXPECT_EQ(GameManager1::Instance().Level_Text, 1);
    // Replaying level 1 and going on to the paid level 2 costs nothing more.
    level_selection::temp_level_value = 1;
    check->Next_Btn_();
    EXPECT_EQ(level_selection::temp_level_value, 2);
    EXPECT_EQ(pref(keys::TotalCoin), 5);
}

// Tries the index just before the table and the one just past its end; both must give 0 instead of
// reading outside it.
TEST_F(LevelProgress, PricesOutsideTheTableAreFreeAndTheLastLevelLeadsBackToTheMap) {
    EXPECT_EQ(Next_Btn_Topping_Scene::level_price(-1), 0);
    EXPECT_EQ(Next_Btn_Topping_Scene::level_price(Next_Btn_Topping_Scene::kLevels), 0);
    level_selection::temp_level_value = Next_Btn_Topping_Scene::kLevels - 1;
    check->Next_Btn_();
    EXPECT_EQ(level_selection::temp_level_value, Next_Btn_Topping_Scene::kLevels - 1);
    // The load asked for by the press is carried out during this frame.
    e.frame(1.0 / 60);
    EXPECT_EQ(e.active_scene().name(), "levelSelection");
}

TEST_F(LevelProgress, AComparisonWithNoOrderManagerScoresNothing) {
    // Leaves the level mode set by the fixture for order mode, where the comparison would need an
    // order manager to supply the order.
    GameManager1::Instance()._G_Level_Scene = 0;
    GameManager1::Instance()._G_Order_Mode = 1;
    check->Compare_Function_Burger();
    check->Compare_Function();
    SUCCEED();  // no order manager: a trace line, no marks anywhere, no crash
}

}  // namespace
