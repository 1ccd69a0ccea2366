// The judges' tasting and the stars panel: stars and voices by the order marks, the faces by
// the judges' score, one step of route progress and one return per visit, whole percents, and
// a judges' scene reached without any order.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/kitchen/judges/Judges_Scene_Main.h"
#include "game/kitchen/judges/No_Count.h"
#include "game/kitchen/judges/Star_Controller.h"
#include "game/kitchen/judges/star_rules.h"
#include "game/kitchen/orders/Donut_Controller_Comparison_Kv.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/session/fresh_start.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/start/LoadingHandeler_Zr.h"
#include "tests/game/finger.h"

using namespace engine;
using namespace game;

namespace {

// Checks the star rules as plain functions first, then plays the judges' scene through the eating,
// the stars panel and the way home. The fixture starts in an empty Kitchen; order() adds an order
// manager that outlives scene changes, judge() loads the judges on top of it, and to_the_stars()
// runs on until the stars are lit. order() has to come before judge(), or the scene is judged as
// one without an order. Tests that judge several times go back to Kitchen and remove the old
// manager between cases.
TEST(Stars, LightByTheOrderMarksWithTheirVoice) {
    struct Case {
        float marks;
        int stars;
        stars::Voice voice;
    };
    const Case cases[] = {{0, 1, stars::Voice::good},   {4, 1, stars::Voice::good},
                          {6, 2, stars::Voice::better}, {7, 2, stars::Voice::better},
                          {8, 3, stars::Voice::best},   {10, 3, stars::Voice::best},
                          {-2, 0, stars::Voice::none}};
    for (const Case& c : cases) {
        EXPECT_EQ(stars::lit_for(c.marks), c.stars) << c.marks;
        EXPECT_EQ(stars::voice_for(c.marks), c.voice) << c.marks;
    }
}

// The text is rounded, not cut off, since sums of 0.1f or 0.2f may lie slightly beside the exact
// value. A tiny negative reads as 0% with no minus sign.
TEST(Stars, PercentagesReadInWholePercents) {
    float tenths = 0;
    for (int i = 0; i < 3; ++i)
        tenths += 0.1f;  // 0.3 summed in floats is a hair off
    EXPECT_EQ(stars::percent(tenths), "30%");
    EXPECT_EQ(stars::percent(0.2f * 3), "60%");
    EXPECT_EQ(stars::percent(1), "100%");
    EXPECT_EQ(stars::percent(0), "0%");
    EXPECT_EQ(stars::percent(-0.0001f), "0%");
}

// Each pass adds 0.2 to one bar. Passes 1 to 5 bring the snow bar to 1.0, pass 6 opens the snow
// road and puts 0.2 on the city bar in the same call, pass 10 fills that bar, and pass 11 opens
// the city road with no bar left to move.
TEST(Stars, FivePassesFillTheSnowBarTheSixthOpensItAndStartsTheCityBar) {
    MemoryPrefStore p;
    for (int pass = 1; pass <= 11; ++pass) {
        stars::Pass r = stars::run_pass(p);
        SCOPED_TRACE("pass " + std::to_string(pass));
        if (pass <= 5) {
            EXPECT_EQ(r.bar, stars::snow);
            EXPECT_FLOAT_EQ(p.get_float(keys::level_value1), 0.2f * static_cast<float>(pass));
            EXPECT_EQ(p.get_int(keys::Snow_unlock), 0);
        } else if (pass <= 10) {
            // The sixth opens the snow road and takes the first step of the city bar.
            EXPECT_EQ(r.opened_snow, pass == 6);
            EXPECT_EQ(p.get_int(keys::Snow_unlock), 1);
            EXPECT_EQ(r.bar, stars::city);
            // The city bar starts five passes later: pass 6 gives 0.2 * 1, pass 10 gives 0.2 * 5.
            EXPECT_FLOAT_EQ(p.get_float(keys::level_value2), 0.2f * static_cast<float>(pass - 5));
            EXPECT_EQ(r.level_no, 1);
        } else {
            // The city bar is full after four more: the next pass opens the city road.
            EXPECT_TRUE(r.opened_city);
            EXPECT_EQ(r.bar, stars::no_route);
            EXPECT_EQ(r.level_no, 2);
        }
    }
    EXPECT_EQ(p.get_float(keys::level_value1), 1.0f);  // exactly full, not a hair over or under
    EXPECT_EQ(p.get_int(keys::city_unlock), 1);
    EXPECT_EQ(p.get_int(keys::levelNo), 2);
}

// The judges' scene with whatever order the kitchen carried (or none), on the virtual clock.
struct Judging : game_test::StationTest {
    // All are registered with a length of 0.05, so no wait in these tests depends on how long a
    // line is spoken.
    static constexpr const char* kClips[] = {"Vo_good",      "Vo_better",  "Vo_best",
                                             "Judges_tick",  "Judges_yum", "Judges_hmm",
                                             "Judges_munch", "Star_pop",   "Vo_see_your_stars"};
    Judging() {
        start_statics_fresh();
        e.register_scene("Kitchen", [](Scene&) {});
        e.register_scene("7_Judges", SceneRegistry::all().at("7_Judges"));
        e.register_scene("0_0_Main_Scene", [](Scene&) {});
        for (const char* clip : kClips)
            audio().clips().add(clip, 0.05);
        e.start("Kitchen");
    }
    // The order manager the kitchen keeps, with the order, the burger as built, the check's
    // marks and the verdict voices.
    void order(const Donut_Creat& made, float marks) {
        GameObject& o = e.create_object("Donut_Controller");
        auto& orders = o.add_component<Donut_Controller_Comparison_Kv>();
        orders.order_taking.donut_order_generate = {kOrder};
        orders.order_taking.order_making = made;
        // Set apart from the burger: the judges' score comes from comparing order_making with the
        // order, the stars from these marks, so a test can vary one and hold the other.
        orders.marks_total = marks;
        for (auto [voice, clip] :
             {std::pair{&orders.good, "Vo_good"}, std::pair{&orders.better, "Vo_better"},
              std::pair{&orders.best, "Vo_best"}}) {
            // The voices are children of the manager, so they stay alive with it across the scene
            // change and the pointers stored in it remain valid.
            auto& src = e.create_object(clip, &o.transform()).add_component<AudioSource>();
            src.clip = clip;
            *voice = &src;
        }
        // Without this the load in judge() would take the manager away together with Kitchen.
        e.dont_destroy_on_load(o);
    }
    void judge() {
        // Empties the record of played sounds, so that said() answers for this visit only.
        audio().recorder()->take_played();
        e.load_scene("7_Judges");
        e.frame(game_test::kFrame);
    }
    // Through the eating and the count-up, then the stars panel until its stars are lit;
    // what is heard from then on is the panel's.
    void to_the_stars() {
        run(9);
        // A test that asks about voices during the eating has to do so before calling this helper,
        // because their record is dropped here.
        audio().recorder()->take_played();
        obj("Star_Pop_Btn").get_component<Button>()->click();
        run(4);
    }
    Judges_Scene_Main& judges() {
        return *obj("Judges_Scene_Main").get_component<Judges_Scene_Main>();
    }
    Star_Controller& stars() { return *obj("Star_Pop_Up").get_component<Star_Controller>(); }
    std::string text(const char* name) { return obj(name).get_component<Text>()->text; }
    bool said(const char* clip) { return audio().recorder()->was_played(clip); }

    static inline const Donut_Creat kOrder{"bun_brioche", "onion", "cheese_slice", "mayo",
                                           "capsicum_red"};
};

TEST_F(Judging, AScoreOfFiveFrownsAndSixSmiles) {
    struct Case {
        Donut_Creat made;
        float score;
        int mood;
        const char* lips;
    };
    // The three parts that match kOrder are worth 2 + 2 + 1 = 5. Giving the second burger the
    // ordered capsicum adds one and makes 6, so the two lie right on either side of the change of
    // mood.
    Donut_Creat five{"bun_brioche", "onion", "cheese_slice", "", ""};  // 2 + 2 + 1
    Donut_Creat six = five;
    six.Capsicum = "capsicum_red";
    for (const Case& c : {Case{five, 5, -1, "Ch_3_Sad_Lip"}, Case{six, 6, 1, "Ch_3_Happy_Lip"}}) {
        // The order marks are 6 in both cases, so only the burger can explain the different faces.
        order(c.made, 6);
        judge();
        run(3.5);
        EXPECT_EQ(No_Count::_inst->marks_total, c.score);
        EXPECT_EQ(judges().mood(), c.mood) << c.score;
        EXPECT_TRUE(obj(c.lips).active_self()) << c.score;
        EXPECT_FALSE(obj("Ch_1a_Normal_Lip").active_self()) << c.score;
        EXPECT_TRUE(obj("Ch_2b_Hand").active_self());
        EXPECT_FALSE(obj("Ch_2b_Eat_Anim").active_self());
        e.load_scene("Kitchen");  // the burger's run ends; the next case brings its own
        e.frame(game_test::kFrame);
        // The manager may outlive the return to Kitchen. Left there, it would share its name with
        // the one the next order() creates.
        if (GameObject* old = e.find("Donut_Controller")) engine::destroy(old);
        e.frame(game_test::kFrame);
    }
}

TEST_F(Judging, StarsAndVoiceFollowTheOrderMarks) {
    struct Case {
        float marks;
        int stars;
        const char* voice;
    };
    // The burger matches the order in each case, so the stars can only follow the marks. Zero
    // marks still light one star and say Vo_good, as long as there was an order.
    for (const Case& c : {Case{4, 1, "Vo_good"}, Case{6, 2, "Vo_better"}, Case{8, 3, "Vo_best"},
                          Case{0, 1, "Vo_good"}}) {
        order(kOrder, c.marks);
        judge();
        to_the_stars();
        EXPECT_EQ(stars().stars_lit(), c.stars) << c.marks;
        EXPECT_EQ(obj("Star_3").active_self(), c.stars == 3) << c.marks;
        EXPECT_TRUE(said(c.voice)) << c.marks;
        EXPECT_EQ(text("TotalPoints"), std::to_string(static_cast<int>(c.marks)));
        e.load_scene("Kitchen");
        e.frame(game_test::kFrame);
        if (GameObject* old = e.find("Donut_Controller")) engine::destroy(old);
        e.frame(game_test::kFrame);
    }
}

TEST_F(Judging, WithoutAnOrderTheScoreIsNothingAndNobodySpeaks) {
    judge();
    run(9);
    EXPECT_EQ(No_Count::_inst->marks_total, 0);
    EXPECT_EQ(text("Marks_Text_Ch_1"), "0/10");
    EXPECT_EQ(text("Marks_Text_Ch_3"), "0/10");
    for (const char* voice : {"Vo_good", "Vo_better", "Vo_best", "Judges_tick"})
        EXPECT_FALSE(said(voice)) << voice;
    to_the_stars();
    EXPECT_EQ(text("TotalPoints"), "0");
    // No order counts as 0 marks, and those light one star; the difference from an order with 0
    // marks is the silence.
    EXPECT_EQ(stars().stars_lit(), 1);
    for (const char* voice : {"Vo_good", "Vo_better", "Vo_best"})
        EXPECT_FALSE(said(voice)) << voice;
    // Still a way home, through the loading panel.
    obj("Star_Home_Btn").get_component<Button>()->click();
    run(0.5);
    // The panel is asked where it leads instead of waiting for the scene change, as it is still up
    // after half a second.
    auto* panel = obj("Loading_Panel").get_component<LoadingHandeler_Zr>();
    EXPECT_TRUE(panel->enabled());
    EXPECT_EQ(panel->sceneName, "0_0_Main_Scene");
}

TEST_F(Judging, OneVisitMovesTheBarOnceAndCountsOneReturn) {
    order(kOrder, 10);
    e.prefs().set_int(keys::random_unlock, 1);  // no gift this visit
    e.prefs().set_float(keys::level_value1, 0.4f);
    judge();
    to_the_stars();
    // Next and Go are pressed again and again while the bar may still be moving. From 0.4 only one
    // step may be added, giving 0.6.
    for (int tap = 0; tap < 5; ++tap) {
        stars().Next_scene();
        stars().Go_func();
        run(0.3);
    }
    run(3);
    EXPECT_FALSE(stars().gift_offered());
    EXPECT_FLOAT_EQ(e.prefs().get_float(keys::level_value1), 0.6f);
    EXPECT_EQ(text("persentage"), "60%");
    EXPECT_TRUE(obj("snow_scene").active_self());
    EXPECT_TRUE(obj("Star_Home_Hint").active_self());
    for (int tap = 0; tap < 3; ++tap)
        obj("Star_Home_Btn").get_component<Button>()->click();
    run(0.5);
    // Three taps on Home count as one return: from 1 to 2, not to 4.
    EXPECT_EQ(e.prefs().get_int(keys::random_unlock), 2);
    // The manager was set to survive scene changes, so going home has to remove it on purpose.
    EXPECT_EQ(e.find("Donut_Controller"), nullptr);
}

TEST_F(Judging, EverySecondVisitTheGiftComesFirstAndItsWayOutMovesTheBar) {
    order(kOrder, 6);
    judge();  // "random_unlock" 0: the gift's turn
    to_the_stars();
    obj("Star_Next_Btn").get_component<Button>()->click();
    run(1.5);
    EXPECT_TRUE(stars().gift_offered());
    EXPECT_TRUE(obj("gift_panle").active_self());
    // While the gift is out the bar has to wait; the step is taken only after LATER has closed the
    // panel.
    EXPECT_FALSE(stars().progressed());
    EXPECT_FLOAT_EQ(e.prefs().get_float(keys::level_value1), 0);
    obj("box2").get_component<Button>()->click();
    run(3);
    obj("LATER").get_component<Button>()->click();
    run(3);
    EXPECT_FALSE(obj("gift_panle").active_self());
    EXPECT_TRUE(stars().progressed());
    EXPECT_FLOAT_EQ(e.prefs().get_float(keys::level_value1), 0.2f);
}

TEST_F(Judging, WithEveryRouteOpenNextLeadsHome) {
    order(kOrder, 8);
    PrefStore& p = e.prefs();
    p.set_int(keys::random_unlock, 1);
    // Both bars full and levelNo at 2, as eleven calls of run_pass leave them: there is no bar
    // left to show.
    p.set_float(keys::level_value1, 1);
    p.set_float(keys::level_value2, 1);
    p.set_int(keys::levelNo, 2);
    judge();
    to_the_stars();
    obj("Star_Next_Btn").get_component<Button>()->click();
    run(0.5);
    EXPECT_FALSE(obj("snow_scene").active_self());
    EXPECT_FALSE(obj("city_scene").active_self());
    EXPECT_EQ(obj("Loading_Panel").get_component<LoadingHandeler_Zr>()->sceneName,
              "0_0_Main_Scene");
    // Next counts the return as the home button does, and ends the burger's run too.
    EXPECT_EQ(p.get_int(keys::random_unlock), 2);
    EXPECT_EQ(e.find("Donut_Controller"), nullptr);
}

}  // namespace
