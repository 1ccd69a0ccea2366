// The level-complete pop-up of the topping table and the pieces it is made of: the picture of
// the burger, the sale, the big coins and the counter, the puppy panel, the pop-up handler,
// and the ways on (next level, level map, home) that lead somewhere or fail cleanly.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/services/fake_services.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/CoinHandler.h"
#include "game/economy/LevelCompleteManager.h"
#include "game/economy/PopUpHandler.h"
#include "game/economy/Reference_Pop_Up_Active.h"
#include "game/economy/Sell_Btn_Level_Complete_Pop_Up.h"
#include "game/economy/Wating_for_hint_script.h"
#include "game/economy/counter_popup.h"
#include "game/interaction/Pop_Scale_Downn.h"
#include "game/kitchen/check/Btn_Script_For_Complete_Pop_Up.h"
#include "game/kitchen/check/Next_Btn_Topping_Scene.h"
#include "game/kitchen/check/burger_picture.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/kitchen/topping/Burger_Topping_Main.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/menus/MianScene_script.h"
#include "game/shell/session/Dont_Destroy_Script.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/fresh_start.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/start/LoadingHandeler_Zr.h"

using namespace engine;
using namespace game;

namespace {

// Checks the pop-up that ends a topping level, as a whole and by its parts. PictureBench compares
// the UI picture with the world sprites it is made from; LevelPopUp plays the topping scene up to
// the pop-up and follows the sale, the big coins, the counter and Next; the later tests build
// small scenes around single components. Time passes only through frames of kFrame, so each wait
// is engine time and repeats exactly. Tests that depend on the selected level or the game mode
// reset the statics first, because those outlive an engine.
constexpr double kFrame = 1.0 / 60;

void run(Engine& e, double seconds) {
    // Runs whole frames until the time is covered. The 1e-9 prevents an extra frame when the
    // summed steps end a hair short: 1.7 s is 102 frames, not 103.
    for (double t = 0; t < seconds - 1e-9; t += kFrame)
        e.frame(kFrame);
}

GameObject& named(Engine& e, const std::string& name) {
    // Inactive objects are found as well, which the tests rely on when they ask whether something
    // is still hidden.
    GameObject* o = e.find_any(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return *o;
}

void click(Engine& e, const std::string& name) {
    Button* b = named(e, name).get_component<Button>();
    // Leaves only this helper: the failure is recorded, but the calling test goes on.
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

// ---------------------------------------------------------------- the picture

struct Piece {
    const char* sprite;
    Vec3 at;  // local to the burger's root
    Vec3 scale;
    // Degrees around z, as set_local_euler_angles takes them.
    float turn;
    // The sprite's sorting order: a higher one is drawn later, in front of the others.
    int order;
    bool shown;
};

// A burger of world sprites under "All_Burger" and a UI holder of `box` to picture it in.
struct PictureBench {
    Engine e;
    // The engine owns the objects behind these pointers, so they are good only as long as this
    // bench lives.
    GameObject* burger = nullptr;
    GameObject* holder = nullptr;
    // One entry for each piece, hidden ones included, so an index into the pieces also finds the
    // renderer.
    std::vector<SpriteRenderer*> renderers;

    PictureBench(Vec3 root_at, const std::vector<Piece>& pieces, Vec2 box) {
        // Captures the constructor's arguments by reference. That holds because e.start below
        // builds the scene before the constructor returns; starting "Bench" again later would read
        // references that are gone.
        e.register_scene("Bench", [&](Scene& s) {
            kit::camera(s);
            burger = &s.create("All_Burger");
            burger->transform().set_position(root_at);
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                const Piece& p = pieces[i];
                GameObject& o = kit::sprite(s, {.name = "Piece_" + std::to_string(i),
                                                .sprite = p.sprite,
                                                .parent = &burger->transform(),
                                                .at = p.at,
                                                .scale = p.scale,
                                                .order = p.order,
                                                .shown = p.shown});
                o.transform().set_local_euler_angles({0, 0, p.turn});
                renderers.push_back(o.get_component<SpriteRenderer>());
            }
            GameObject& ui = kit::canvas(s);
            holder = &kit::element(s, ui.transform(), {.name = "Burger_Inst", .size = box});
        });
        e.start("Bench");
        e.frame(kFrame);
    }
};

// Each visible sprite of the burger becomes an image with its picture and colour, in the
// order the world draws them, at its place, size and turn times one factor that fits the
// holder.
TEST(BurgerPicture, EveryVisibleSpriteInDrawOrderPlacedSizedAndTurnedToFit) {
    struct Case {
        const char* what;
        Vec3 root;
        std::vector<Piece> pieces;
        Vec2 box;
        std::vector<std::size_t> drawn;  // pieces in the picture, back to front
    };
    const std::vector<Case> cases = {
        {"a stack drawn by sorting order, not by hierarchy",
         {-2.6f, -1.9f, 0},
         {{"burger_bun_top", {0.25f, 1.2f, 0}, {1, 1, 1}, 0, 400, true},
          {"burger_bun_bottom", {0, 0, 0}, {1, 1, 1}, 0, 5, true},
          {"lettuce", {0.1f, 0.5f, 0}, {0.9f, 0.9f, 1}, 12, 11, true},
          {"cheese_slice", {-0.1f, 0.7f, 0}, {0.8f, 0.8f, 1}, -20, 12, true}},
         {230, 210},
         {1, 2, 3, 0}},
        {"hidden pieces are left out; equal orders keep the hierarchy",
         {3, 1, 0},
         {{"burger_bun_bottom", {0, 0, 0}, {1, 1, 1}, 0, 5, true},
          {"tomato", {0, 0.4f, 0}, {1, 1, 1}, 0, 10, false},
          {"onion", {0.3f, 0.4f, 0}, {1, 1, 1}, 0, 10, true},
          {"ketchup", {-0.3f, 0.45f, 0}, {1, 1, 1}, 0, 10, true}},
         {300, 300},
         {0, 2, 3}},
        {"a small burger is enlarged, but at most one and a half times",
         {0, 0, 0},
         {{"lettuce", {0, 0, 0}, {0.2f, 0.2f, 1}, 0, 1, true}},
         {300, 300},
         {0}},
        {"a wide one is shrunk to the box",
         {0, 0, 0},
         {{"burger_bun_bottom", {0, 0, 0}, {4, 1, 1}, 0, 1, true},
          {"cheese_slice", {0.5f, 0.3f, 0}, {3, 1, 1}, 90, 2, true}},
         {200, 200},
         {0, 1}},
    };
    for (const Case& c : cases) {
        PictureBench b(c.root, c.pieces, c.box);
        // Piece 0 is visible in all four cases. Its colour is changed before the picture is built,
        // so the check on green below can tell a copied colour from an untouched one.
        b.renderers[0]->color = {1, 0.9f, 0.8f, 1};
        const auto layers = burger_picture::layers(*b.burger);
        // The factor is worked out separately from build. The sizes and offsets expected below are
        // world units times 100 times k, so the picture has to agree with fit().
        const float k = burger_picture::fit(layers, c.box);
        const auto images = burger_picture::build(*b.burger, *b.holder);
        ASSERT_EQ(images.size(), c.drawn.size()) << c.what;
        // The bounds start inside out, so the first image sets all four sides whatever its place.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (std::size_t i = 0; i < images.size(); ++i) {
            const Piece& p = c.pieces[c.drawn[i]];
            const SpriteRenderer& src = *b.renderers[c.drawn[i]];
            Image& img = *images[i];
            RectTransform& r = *img.game_object().get_component<RectTransform>();
            EXPECT_EQ(img.sprite, p.sprite) << c.what << " #" << i;
            EXPECT_EQ(img.color.g, src.color.g) << c.what;
            EXPECT_FALSE(img.raycast_target);
            const Vec2 world = engine::Sprites::find(p.sprite).world_size();
            // For the lettuce at scale 0.2, enlarged by the limit of 1.5, one world unit of the
            // sprite becomes 0.2 * 100 * 1.5 = 30 in the picture.
            EXPECT_NEAR(r.size_delta.x, world.x * p.scale.x * 100 * k, 0.01) << c.what;
            EXPECT_NEAR(r.size_delta.y, world.y * p.scale.y * 100 * k, 0.01) << c.what;
            // Compared as the difference of two angles, because a turn of -20 may be read back as
            // 340 and is still the same turn.
            EXPECT_NEAR(delta_angle(img.transform().local_euler_angles().z, p.turn), 0, 0.01);
            // Offsets between pieces are the world's, scaled by the one factor.
            const Piece& first = c.pieces[c.drawn[0]];
            RectTransform& r0 = *images[0]->game_object().get_component<RectTransform>();
            // Only distances from the first drawn piece are compared, since the whole picture is
            // also moved to the holder's centre. In the first case the top bun lies 0.25 right of
            // and 1.2 above the bottom one, so it is expected at 25 * k and 120 * k from it,
            // wherever the root stands.
            EXPECT_NEAR(r.anchored_position.x - r0.anchored_position.x,
                        (p.at.x - first.at.x) * 100 * k, 0.01)
                << c.what;
            EXPECT_NEAR(r.anchored_position.y - r0.anchored_position.y,
                        (p.at.y - first.at.y) * 100 * k, 0.01)
                << c.what;
            const float a = p.turn * kDeg2Rad;
            // Half the width of the upright box around the turned image, with half the height
            // below. At 90 degrees the cosine is 0 and the sine 1, so width and height change
            // places: the long side of the turned cheese counts as height.
            const float hw = (std::fabs(std::cos(a)) * r.size_delta.x +
                              std::fabs(std::sin(a)) * r.size_delta.y) /
                             2;
            const float hh = (std::fabs(std::sin(a)) * r.size_delta.x +
                              std::fabs(std::cos(a)) * r.size_delta.y) /
                             2;
            x0 = std::min(x0, r.anchored_position.x - hw);
            x1 = std::max(x1, r.anchored_position.x + hw);
            y0 = std::min(y0, r.anchored_position.y - hh);
            y1 = std::max(y1, r.anchored_position.y + hh);
        }
        // Centred in the holder, inside it, and as large as the box or the limit allow.
        EXPECT_NEAR(x0 + x1, 0, 0.1) << c.what;
        EXPECT_NEAR(y0 + y1, 0, 0.1) << c.what;
        EXPECT_LE(x1 - x0, c.box.x + 0.1f) << c.what;
        EXPECT_LE(y1 - y0, c.box.y + 0.1f) << c.what;
        const bool fills =
            std::fabs(x1 - x0 - c.box.x) < 0.1f || std::fabs(y1 - y0 - c.box.y) < 0.1f;
        // Touching the box on one axis is enough, since one factor for both axes keeps the
        // proportions and usually leaves room on the other. A picture that does neither was shrunk
        // more than needed.
        EXPECT_TRUE(fills || std::fabs(k - burger_picture::kMostFit) < 1e-4f) << c.what;
        // A second picture replaces the first.
        burger_picture::build(*b.burger, *b.holder);
        // A frame is run before counting, so that the removal of the first picture's images has
        // taken effect. Twice the count would mean they stayed.
        b.e.frame(kFrame);
        EXPECT_EQ(b.holder->transform().children().size(), c.drawn.size()) << c.what;
    }
}

// ---------------------------------------------------------------- the topping table's pop-up

struct LevelPopUp : ::testing::Test {
    Engine e;
    GameManager1& gm = GameManager1::Instance();

    LevelPopUp() {
        // The selected level, the game mode and the statics of the pop-up would otherwise come
        // over from the test that ran before.
        start_statics_fresh();
        e.register_scene("6_Burger_Topping", SceneRegistry::all().at("6_Burger_Topping"));
        for (const char* clip : {"VoNeedCoins", "VoWellDone", "VoSellBurger", "VoTapTheCoins",
                                 "VoNextLevel", "Level_Cmp_S", "WelDonMy", "CelClapping"})
            audio().clips().add(clip, 0.05);
    }
    // The level (an index from 0) played up to the pop-up, which has bounced in.
    void finish(int level) {
        // Mode and level are set before the scene starts, as they are when a child comes from
        // choosing a level; the scene then builds and prices that level.
        gm._G_Level_Scene = 1;
        level_selection::temp_level_value = level;
        e.start("6_Burger_Topping");
        // The waits leave time for each stage: 1.7 s before the topping is confirmed, 1.2 s before
        // Next can be clicked, and 1.3 s for the pop-up to bounce in, 4.2 s in all. A longer
        // animation in the scene needs a longer wait here.
        run(e, 1.7);
        Burger_Topping_Main::_inst->Ok_Btn_Topping();
        run(e, 1.2);
        click(e, "Next_Btn");
        run(e, 1.3);
    }
    Next_Btn_Topping_Scene& check() {
        return *named(e, "Burger_Topping_Main").get_component<Next_Btn_Topping_Scene>();
    }
    int coins() { return e.prefs().get_int(keys::TotalCoin); }
    LoadingHandeler_Zr& panel() {
        return *named(e, "Loading_Panel").get_component<LoadingHandeler_Zr>();
    }
    // Taps every big coin, a moment apart, as a child would.
    int tap_big_coins() {
        int tapped = 0;
        // The limit of twelve rounds ends the loop even if a tapped coin never went away; a level
        // gives at most seven.
        for (int guard = 0; guard < 12; ++guard) {
            // Looked up afresh in each round, because the coins share one name and a tapped one
            // goes away. The 1.2 s after a tap gives it time to do so, or the same coin would be
            // found again.
            GameObject* coin = e.find("BigCoin");
            Button* b = coin ? coin->get_component<Button>() : nullptr;
            if (!b || !b->usable()) break;
            b->click();
            ++tapped;
            run(e, 1.2);
        }
        return tapped;
    }
};

TEST_F(LevelPopUp, OpensWithPraiseThePictureAndTheSellButtonOnceThePanelIsIn) {
    NullAudioBackend* rec = audio().recorder();
    finish(0);
    EXPECT_TRUE(named(e, "Level_Complete_Pop_Up").active_self());
    EXPECT_TRUE(rec->was_played("VoWellDone"));
    EXPECT_TRUE(rec->was_played("VoSellBurger"));
    EXPECT_TRUE(named(e, "Sell_Hint").active_in_hierarchy());
    EXPECT_TRUE(named(e, "Sell_Btn").get_component<Button>()->usable());
    EXPECT_NEAR(named(e, "Level_Complete_Panel").transform().local_scale().x,
                LevelCompleteManager::kPanelScale, 1e-3);
    // The bun in place and the top bun: the picture has both, the bun first.
    const auto& picture = check().picture();
    // An ASSERT, because front() and back() below must not be called on an empty picture.
    ASSERT_GE(picture.size(), 2u);
    EXPECT_EQ(picture.front()->sprite, "burger_bun_bottom");
    EXPECT_EQ(picture.back()->sprite, "burger_bun_top");
    EXPECT_TRUE(picture.front()->game_object().transform().is_child_of(
        named(e, "Burger_Inst").transform()));
    EXPECT_FALSE(named(e, "Level_No_Text").active_self());
}

// The burger sells for the level's price, once however fast it is tapped.
TEST_F(LevelPopUp, TheSaleIsTheLevelsPriceOnce) {
    struct Case {
        int level;
        int pays;
    };
    // All three levels run in one engine, and the balance is set back to 40 each time. What the
    // pop-up counts as earned has to start again as well: after 100 the last case expects 1000,
    // not 1100.
    for (const Case& c : {Case{0, 0}, Case{1, 100}, Case{19, 1000}}) {
        e.prefs().set_int(keys::TotalCoin, 40);
        finish(c.level);
        click(e, "Sell_Btn");
        click(e, "Sell_Btn");
        // A third try that goes round the button and calls the component itself, so the sale has
        // to be guarded there and not only by a button that no longer reacts.
        named(e, "Sell_Btn").get_component<Sell_Btn_Level_Complete_Pop_Up>()->Sell_Btn();
        // Level 0 pays nothing and leaves 40, level 1 makes 140 and level 19 makes 1040.
        EXPECT_EQ(coins(), 40 + c.pays) << "level " << c.level;
        EXPECT_EQ(counter_popup::earned(), c.pays) << "level " << c.level;
        EXPECT_EQ(named(e, "Sell_Btn").get_component<Image>()->color.a, 0.5f);
        EXPECT_FALSE(named(e, "Sell_Btn").get_component<Button>()->usable());
        // The big coins follow the burger's little hop.
        EXPECT_FALSE(named(e, "LevelComplete_CoinPopUp").active_self());
        run(e, 1.0);
        EXPECT_TRUE(named(e, "LevelComplete_CoinPopUp").active_self());
        EXPECT_TRUE(named(e, "Disable_Btn_Obj").active_self());
    }
    // The price is read from the selected level at each call: 19, left by the last case, gives
    // 1000, and an index of 25 gives 0 instead of a price.
    EXPECT_EQ(Sell_Btn_Level_Complete_Pop_Up::level_amount(), 1000);
    level_selection::temp_level_value = 25;
    EXPECT_EQ(Sell_Btn_Level_Complete_Pop_Up::level_amount(), 0);
}

// Sale, coins, counter, Next: the counter counts the sale and the big coins just tapped, not
// the balance, and Next pays for the next level once.
TEST_F(LevelPopUp, TheCounterCountsWhatThisPopUpGaveAndNextPaysOnce) {
    e.prefs().set_int(keys::TotalCoin, 500);
    // Progress stands at the level about to be finished, so that finishing it moves level_Val on
    // to 2.
    e.prefs().set_int(keys::level_Val, 1);
    finish(1);
    EXPECT_EQ(e.prefs().get_int(keys::level_Val), 2);
    // 1 while the next level is still to be paid for; Counter_Next_Btn puts it back to 0 when it
    // takes the price.
    EXPECT_EQ(e.prefs().get_int(keys::isPerchsed), 1);
    EXPECT_EQ(named(e, "Panel_Next_Btn_Price_Text").get_component<Text>()->text,
              std::to_string(MianScene_script::level_amount_val[2]));
    click(e, "Sell_Btn");
    run(e, 2.0);
    const int big = tap_big_coins();
    // How many big coins come out is not fixed, so the sums below use the number tapped. With 6 of
    // them the counter has to read 106 and the balance 606.
    EXPECT_GE(big, 5);
    EXPECT_LE(big, 7);
    EXPECT_TRUE(named(e, "LevelComplete_CoinCounterPopUp").active_self());
    // The request to tap the coins has to be gone once the counter has taken its place.
    EXPECT_FALSE(named(e, "Coin_Pop_Up_Ask").active_self());
    // Time for the counter to count up and only then bring out its Next button.
    run(e, 3.0);
    EXPECT_EQ(named(e, "EarnCoinText").get_component<Text>()->text, std::to_string(100 + big));
    ASSERT_TRUE(named(e, "Counter_Next_Btn").active_self());
    EXPECT_EQ(coins(), 500 + 100 + big);
    click(e, "Counter_Next_Btn");
    click(e, "Counter_Next_Btn");
    // The price is that of index 2, the level about to be entered, not of level 1 just finished,
    // and two clicks take it once.
    EXPECT_EQ(coins(), 500 + 100 + big - MianScene_script::level_amount_val[2]);
    EXPECT_EQ(level_selection::temp_level_value, 2);
    EXPECT_EQ(e.prefs().get_int(keys::isPerchsed), 0);
    EXPECT_TRUE(panel().game_object().active_self());
    EXPECT_EQ(panel().sceneName, "6_Burger_Topping");
}

// Each way out of the pop-up leads on, or stays put with everything intact when its scene is
// not built yet; the kitchen's kept objects go only when the child really leaves.
TEST(LevelPopUpButtons, EachLeadsOnOrFailsCleanly) {
    struct Case {
        const char* button;
        const char* scene_built;  // besides the table itself; nullptr: none
        int coins;
        const char* leads_to;  // the loading panel's scene; nullptr: the pop-up stays
        int coins_after;
        bool need_coins_said;
        const char* advert;  // shown only on a way that leads somewhere
    };
    // Each case finishes level 0, so the price asked by Next is that of index 1.
    const int price = MianScene_script::level_amount_val[1];
    // The last two cases lie on either side of the limit: exactly the price is enough and leaves
    // 0, while one coin less pays nothing, keeps the child here and asks for coins.
    const Case cases[] = {
        {"Level_Home_Btn", "0_0_Main_Scene", 10, "0_0_Main_Scene", 10, false, "home"},
        {"Level_Home_Btn", nullptr, 10, nullptr, 10, false, nullptr},
        {"Level_Map_Btn", nullptr, 10, nullptr, 10, false, nullptr},
        {"Level_Map_Btn", "levelSelection", 10, "levelSelection", 10, false, "lvlselles3"},
        {"Counter_Next_Btn", nullptr, price, "6_Burger_Topping", 0, false, "lvlles3"},
        {"Counter_Next_Btn", nullptr, price - 1, nullptr, price - 1, true, nullptr},
    };
    for (const Case& c : cases) {
        // A new engine for each case, because a case that leaves takes the kept objects with it,
        // and scenes registered for one case must not exist in the next.
        Engine e;
        FakeServices& fakes = Services::install_fakes();
        start_statics_fresh();
        audio().clips().add("VoNeedCoins", 0.05);
        e.register_scene("6_Burger_Topping", SceneRegistry::all().at("6_Burger_Topping"));
        // Not built means not registered. The topping table itself always is, so the counter's
        // Next has a scene to go to whenever the coins suffice.
        if (c.scene_built) e.register_scene(c.scene_built, [](Scene& s) { kit::camera(s); });
        e.prefs().set_int(keys::TotalCoin, c.coins);
        GameManager1::Instance()._G_Level_Scene = 1;
        level_selection::temp_level_value = 0;
        e.start("6_Burger_Topping");
        run(e, 1.7);
        Burger_Topping_Main::_inst->Ok_Btn_Topping();
        run(e, 1.2);
        click(e, "Next_Btn");
        run(e, 1.3);
        // Straight to the counter's Next, as after the coins.
        named(e, "LevelComplete_CoinCounterPopUp").set_active(true);
        // Going round the sale and the big coins keeps the balance at exactly c.coins, which the
        // two price cases need.
        named(e, "Counter_Next_Btn").set_active(true);
        // Drops what was heard while the pop-up opened, so that VoNeedCoins below can only come
        // from the click.
        audio().recorder()->take_played();
        const std::string what =
            std::string(c.button) + " with " + (c.scene_built ? c.scene_built : "no other scene");
        click(e, c.button);
        auto& panel = *named(e, "Loading_Panel").get_component<LoadingHandeler_Zr>();
        EXPECT_EQ(panel.game_object().active_self(), c.leads_to != nullptr) << what;
        if (c.leads_to) {
            EXPECT_EQ(panel.sceneName, c.leads_to) << what;
        }
        EXPECT_EQ(e.prefs().get_int(keys::TotalCoin), c.coins_after) << what;
        EXPECT_EQ(audio().recorder()->was_played("VoNeedCoins"), c.need_coins_said) << what;
        int adverts = 0;
        // Counts the log lines that begin with "interstitial " since the case began. One advert in
        // all is expected for a way that leads on, so an earlier one would fail the test as well.
        for (const std::string& line : fakes.log.lines())
            adverts += line.rfind("interstitial ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(adverts, c.advert ? 1 : 0) << what;
        if (c.advert) {
            EXPECT_TRUE(fakes.log.contains(std::string("interstitial ") + c.advert)) << what;
        }
        // The kept burger is looked for only after a frame, when what the click removed is really
        // gone.
        e.frame(kFrame);
        // The kept burger goes with the child, and stays with one who stays.
        EXPECT_EQ(e.find_any("All_Burger_Main_item") != nullptr, c.leads_to == nullptr) << what;
        if (!c.leads_to) {
            EXPECT_TRUE(named(e, "Level_Complete_Pop_Up").active_self()) << what;
            EXPECT_EQ(level_selection::temp_level_value, 0) << what;
        }
    }
}

// ---------------------------------------------------------------- the pieces on their own

TEST(CompletePopUpButtons, HomeAndContinueEndTheOrderRunOnlyWhenTheyLeave) {
    struct Case {
        // A pointer to the handler, so that Home and Continue go through the same steps and
        // checks.
        void (Btn_Script_For_Complete_Pop_Up::*press)();
        const char* scene;
        bool built;
    };
    const Case cases[] = {{&Btn_Script_For_Complete_Pop_Up::Home_Btn, "0_0_Main_Scene", true},
                          {&Btn_Script_For_Complete_Pop_Up::Continue_Btn, "Order_Scene", true},
                          {&Btn_Script_For_Complete_Pop_Up::Continue_Btn, "Order_Scene", false}};
    for (const Case& c : cases) {
        Engine e;
        start_statics_fresh();
        Btn_Script_For_Complete_Pop_Up* buttons = nullptr;
        e.register_scene("Done", [&](Scene& s) {
            kit::camera(s);
            // Both objects would survive a mere change of scene, so their absence afterwards shows
            // that the button removed them.
            for (const char* kept : {"Donut_Controller", "All_Burger_Main_item"})
                s.create(kept).add_component<Dont_Destroy_Script>();
            buttons = &s.create("Buttons").add_component<Btn_Script_For_Complete_Pop_Up>();
        });
        // Left out in the last case: with no Order_Scene to go to, Continue has to keep the mode
        // at 1 and both objects in place.
        if (c.built) e.register_scene(c.scene, [](Scene& s) { kit::camera(s); });
        e.start("Done");
        e.frame(kFrame);
        // Set by hand before the press; the scene entered has no script that could clear it, so a
        // 0 afterwards comes from the button.
        GameManager1::Instance()._G_Order_Mode = 1;
        (buttons->*c.press)();
        e.frame(kFrame);
        EXPECT_EQ(e.active_scene().name(), c.built ? c.scene : "Done") << c.scene;
        EXPECT_EQ(GameManager1::Instance()._G_Order_Mode, c.built ? 0 : 1) << c.scene;
        for (const char* kept : {"Donut_Controller", "All_Burger_Main_item"})
            EXPECT_EQ(e.find_any(kept) != nullptr, !c.built) << kept;
    }
}

// A puppy panel in an engine with a chosen seed. The sprite names carry the result: "g" for a
// greeting face, "c" for a cheering one, then the number counted from 1, so the tests can read
// from the face which list it came from.
struct PuppyPanel {
    Engine e;
    LevelCompleteManager* puppy = nullptr;
    GameObject* next = nullptr;
    GameObject* first_child = nullptr;

    explicit PuppyPanel(std::uint64_t seed) {
        // Seeded before the start, because the panel draws its puppy and its cheer as it comes in.
        // The same seed then gives the same panel again.
        e.random().seed(seed);
        e.register_scene("Panel", [this](Scene& s) {
            kit::camera(s);
            GameObject& ui = kit::canvas(s);
            GameObject& panel = kit::image(s, ui.transform(), {.name = "Panel", .sprite = "panel"});
            // Begins at no size, so that reaching kPanelScale later shows the bounce did take
            // place.
            panel.transform().set_local_scale({0, 0, 1});
            next = &kit::button(s, panel.transform(), {.name = "Go", .sprite = "button_next"});
            next->get_component<Image>()->set_enabled(false);
            // The button is created before the face and so comes first under the panel; the
            // closing animation is checked on this child.
            first_child = next;
            GameObject& face = kit::image(s, panel.transform(), {.name = "Face"});
            for (int n = 1; n <= LevelCompleteManager::kCheers; ++n) {
                // The manager is given none of these sources through a field, so it has to find
                // them in the scene by itself.
                auto& a = s.create("particle" + std::to_string(n)).add_component<AudioSource>();
                a.clip = "Cheer" + std::to_string(n);
                a.play_on_awake = false;
            }
            puppy = &panel.add_component<LevelCompleteManager>();
            puppy->_PuppyObj = face.get_component<Image>();
            puppy->_PuppySprt1 = {"g1", "g2", "g3", "g4"};
            puppy->_PuppySprt2 = {"c1", "c2", "c3"};
            // Both fields name the same button, so one object shows the whole cycle: blocked at
            // the start, usable after ActiveNextBtn, blocked again by OnClickNextBtn.
            puppy->_DisAbleBtn = next;
            puppy->_NextBtn = next;
        });
        for (int n = 1; n <= LevelCompleteManager::kCheers; ++n)
            audio().clips().add("Cheer" + std::to_string(n), 0.05);
        e.start("Panel");
        e.frame(kFrame);
    }
    const std::string& face() { return puppy->_PuppyObj->sprite; }
};

TEST(PuppyPanelTest, BouncesInGreetsThenCheersAndItsButtonWaitsForTheCue) {
    std::set<int> puppies;
    std::set<std::string> cheers;
    // Forty seeds give each of the four puppies and the three cheering faces ample chance to
    // appear. As the seeds are fixed, the outcome does not change from run to run.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        PuppyPanel p(seed);  // a new engine, so a new sound log
        const int n = p.puppy->_ActivePuppy;
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 4);
        puppies.insert(n);
        // The faces follow the puppy's number counted from 1: puppy 3 greets with "g3", the third
        // entry of its list.
        EXPECT_EQ(p.face(), "g" + std::to_string(n));
        // One of the twelve cheers plays as it bounces in.
        int cheered = 0;
        for (int c = 1; c <= LevelCompleteManager::kCheers; ++c)
            cheered += audio().recorder()->was_played("Cheer" + std::to_string(c)) ? 1 : 0;
        // Exactly one: none would leave the panel silent, and two would mean it started its
        // greeting twice.
        EXPECT_EQ(cheered, 1);
        EXPECT_FALSE(p.next->get_component<Button>()->usable());
        run(p.e, 1.0);
        EXPECT_NEAR(p.puppy->transform().local_scale().x, LevelCompleteManager::kPanelScale, 1e-3);
        run(p.e, 0.45);
        // Checked by the first letter only, since which of the cheering faces comes is random.
        EXPECT_EQ(p.face().front(), 'c');
        cheers.insert(p.face());
        // The button behaves alike for each seed, so three runs are enough for it; only the random
        // choices need all forty.
        if (seed > 3) continue;
        p.puppy->ActiveNextBtn();
        EXPECT_TRUE(p.next->get_component<Button>()->usable());
        EXPECT_TRUE(p.next->get_component<Image>()->enabled());
        p.puppy->OnClickNextBtn();
        EXPECT_FALSE(p.next->get_component<Button>()->usable());
        run(p.e, 0.55);
        EXPECT_NEAR(p.first_child->transform().local_scale().x, 0, 1e-3);
    }
    // Compared as whole sets, so a puppy that never appears fails just as one out of range would.
    EXPECT_EQ(puppies, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(cheers, (std::set<std::string>{"c1", "c2", "c3"}));
}

// The handler's pop-ups: the coin shop sorts over the scene while open; the coin pop-up opens
// once while it is out and disables what opened it; the counter takes the request's place.
TEST(PopUpHandlerTest, ShopAndLevelCompletePopUps) {
    Engine e;
    start_statics_fresh();
    PopUpHandler* h = nullptr;
    e.register_scene("PopUps", [&](Scene& s) {
        kit::camera(s);
        GameObject& ui = kit::canvas(s);
        GameObject& root = kit::element(s, ui.transform(), {.name = "Root"});
        GameObject& first = kit::element(s, root.transform(), {.name = "First"});
        // The handler gets no field for this button. It has to reach it through the hierarchy,
        // below the first child of its own object.
        kit::button(s, first.transform(), {.name = "Opener", .sprite = "button_sell"});
        GameObject& shop = kit::canvas(s, {.name = "Shop", .order = 1700});
        shop.set_active(false);
        GameObject& blocker =
            kit::element(s, root.transform(), {.name = "Blocker", .shown = false});
        GameObject& board = kit::element(s, root.transform(), {.name = "Board", .shown = false});
        for (const char* n : {"B0", "B1", "B2"})
            kit::element(s, board.transform(), {.name = n});
        GameObject& counter =
            kit::element(s, root.transform(), {.name = "Counter", .shown = false});
        counter.transform().set_local_scale({0, 0, 1});
        GameObject& next = kit::element(s, counter.transform(), {.name = "Next", .shown = false});
        h = &root.add_component<PopUpHandler>();
        h->_CoinShopPopUp = &shop;
        h->_DisableBtnObj = &blocker;
        h->_LevelComplete_CoinPopUp = &board;
        h->LevelComplete_CoinCounterPopUp = &counter;
        h->_NextBtn = &next;
    });
    e.start("PopUps");
    e.frame(kFrame);
    EXPECT_EQ(PopUpHandler::Instance.get(), h);
    // The free function hands out the button of the live handler, so other code needs no pointer
    // to the handler for it.
    EXPECT_EQ(counter_popup::next_button(), &named(e, "Next"));

    h->OpenCoinShopPopUp();
    EXPECT_TRUE(named(e, "Shop").active_self());
    // The shop was created with order 1700; from the first opening on, the handler sets the order
    // itself, one value while open and another once closed.
    EXPECT_EQ(named(e, "Shop").get_component<Canvas>()->sorting_order,
              PopUpHandler::kShopOpenOrder);
    EXPECT_TRUE(named(e, "Blocker").active_self());
    h->CloseCoinShopPopUp();
    EXPECT_FALSE(named(e, "Shop").active_self());
    EXPECT_EQ(named(e, "Shop").get_component<Canvas>()->sorting_order,
              PopUpHandler::kShopClosedOrder);
    EXPECT_FALSE(named(e, "Blocker").active_self());

    h->Active_LevelComplete_CoinPopUp();
    EXPECT_TRUE(named(e, "Board").active_self());
    EXPECT_TRUE(named(e, "Blocker").active_self());
    EXPECT_FALSE(named(e, "Opener").get_component<Button>()->enabled());
    // Enabled again by hand. If the second call did its work once more it would disable the
    // button, so finding it enabled shows that the call returned early.
    named(e, "Opener").get_component<Button>()->set_enabled(true);
    h->Active_LevelComplete_CoinPopUp();  // already out: nothing again
    EXPECT_TRUE(named(e, "Opener").get_component<Button>()->enabled());

    h->ActiveLevelComplete_CoinCounterPopUp();
    EXPECT_TRUE(named(e, "Counter").active_self());
    // Of the board's three children the last is put away when the counter opens; the others stay.
    EXPECT_FALSE(named(e, "B2").active_self());
    EXPECT_TRUE(named(e, "B1").active_self());
    // The counter started at scale 0, so it needs this second to grow to full size.
    run(e, 1.05);
    EXPECT_NEAR(named(e, "Counter").transform().local_scale().x, 1, 1e-3);

    // With the handler gone, both ways to it have to read as empty, or the next scene could reach
    // destroyed objects.
    e.destroy(h->game_object());
    e.frame(kFrame);
    EXPECT_FALSE(PopUpHandler::Instance);
    EXPECT_EQ(counter_popup::next_button(), nullptr);
}

// ---------------------------------------------------------------- the order card

// The idle hand: seven seconds after a lift, never before the first lift, put away by a
// press, and never again once the order has been looked at.
TEST(IdleHint, ShowsSevenSecondsAfterTheLastLiftUntilTheOrderIsSeen) {
    struct Step {
        const char* touch;  // "down", "up", "tap" (down and up), "" (none)
        double then;        // seconds waited after it
        bool shown;         // the hand afterwards
    };
    struct Case {
        const char* what;
        bool order_seen;
        std::vector<Step> steps;
    };
    // Times count from the last lift. In the third case the hand is still hidden 6.5 s after it,
    // and 0.6 s more makes 7.1, past the seven. In the fourth, the second tap comes after 5 s; had
    // it not restarted the wait, the hand would be out 5 s later, but it shows only after a
    // further 2.1 s.
    const std::vector<Case> cases = {
        {"never before the first lift", false, {{"", 12, false}, {"down", 9, false}}},
        {"seven seconds after a lift", false, {{"tap", 6.9, false}, {"", 0.2, true}}},
        {"a press puts it away, the next lift starts again",
         false,
         {{"tap", 7.1, true}, {"down", 0.1, false}, {"up", 6.5, false}, {"", 0.6, true}}},
        {"a tap during the wait starts it over",
         false,
         {{"tap", 5, false}, {"tap", 5, false}, {"", 2.1, true}}},
        {"never once the order has been seen", true, {{"tap", 10, false}, {"tap", 10, false}}},
    };
    for (const Case& c : cases) {
        Engine e;
        Wating_for_hint_script* hint = nullptr;
        GameObject* hand = nullptr;
        e.register_scene("Station", [&](Scene& s) {
            kit::camera(s);
            hand = &kit::sprite(s, {.name = "Hand", .sprite = "hint_hand", .shown = false});
            hint = &s.create("Card").add_component<Wating_for_hint_script>();
            hint->hint_hand = hand;
        });
        e.start("Station");
        e.frame(kFrame);
        EXPECT_FALSE(Wating_for_hint_script::popup_value) << "a new script starts it false";
        // Written after the start, because the new script has just set it to false, and before the
        // first touch, so that the whole sequence runs under it.
        Wating_for_hint_script::popup_value = c.order_seen;
        for (const Step& st : c.steps) {
            const std::string t = st.touch;
            if (t == "down" || t == "tap") {
                // Press and lift are pushed in separate frames, so the script sees the finger down
                // before it sees it gone. A "tap" goes through both branches.
                Input::push(InputEvent::down({600, 100}));
                e.frame(kFrame);
            }
            if (t == "up" || t == "tap") {
                Input::push(InputEvent::up({600, 100}));
                e.frame(kFrame);
            }
            run(e, st.then);
            EXPECT_EQ(hand->active_self(), st.shown)
                << c.what << ", after " << t << " and " << st.then << " s";
        }
    }
}

// Pressing the card opens the reference over the station with its veil and blocker and an
// advert; the reference cannot be closed until it has grown, then a tap closes it.
TEST(OrderReference, OpensOverTheStationAndClosesWithATapOnceGrown) {
    Engine e;
    FakeServices& fakes = Services::install_fakes();
    Reference_Pop_Up_Active* card = nullptr;
    GameObject *page = nullptr, *veil = nullptr, *blocker = nullptr;
    e.register_scene("Station", [&](Scene& s) {
        kit::camera(s);
        page =
            &kit::sprite(s, {.name = "Refer_Donut_Pop_Up", .sprite = "order_page", .order = 600});
        // The page is active from the start but has no size; opening it means growing it, not
        // switching it on.
        page->transform().set_local_scale({0, 0, 1});
        page->add_component<BoxCollider2D>().set_size({20, 12});
        veil = &kit::sprite(s, {.name = "Veil", .sprite = "dim", .shown = false});
        blocker = &kit::sprite(s, {.name = "Blocker", .sprite = "dim", .shown = false});
        auto& close = page->add_component<Pop_Scale_Downn>();
        // The page's closing component gets the same veil and blocker as the card, because the
        // card shows them and this one has to hide them.
        close.Ray_Cast = veil;
        close.Box_Collider = blocker;
        GameObject& small = kit::sprite(s, {.name = "Small_Pop_Up", .sprite = "order_page"});
        card = &small.add_component<Reference_Pop_Up_Active>();
        card->Refer_Donut_Pop_Up = page;
        card->Ray_Cast = veil;
        card->Box_Collider = blocker;
        // A new hint script sets popup_value to false, so the true checked after the press has to
        // come from the card.
        s.create("Hint").add_component<Wating_for_hint_script>();
    });
    e.start("Station");
    e.frame(kFrame);
    // The handler is called directly, so the test does not depend on a finger hitting the card.
    card->on_mouse_down();
    // Opening the reference counts as having seen the order, which keeps the idle hand away from
    // then on.
    EXPECT_TRUE(Wating_for_hint_script::popup_value);
    EXPECT_TRUE(veil->active_self());
    EXPECT_TRUE(blocker->active_self());
    EXPECT_TRUE(fakes.log.contains("interstitial Referencce"));
    Pop_Scale_Downn& close = *page->get_component<Pop_Scale_Downn>();
    EXPECT_FALSE(close.enabled()) << "no closing while it grows";
    run(e, Reference_Pop_Up_Active::kOpening);
    EXPECT_NEAR(page->transform().local_scale().x, 1, 1e-3);
    // Full size is not enough: at kOpening closing is still off, and it is allowed only from
    // kClosable on.
    EXPECT_FALSE(close.enabled());
    // Waits out the rest up to kClosable, plus one frame so that the step which enables closing
    // has run.
    run(e, Reference_Pop_Up_Active::kClosable - Reference_Pop_Up_Active::kOpening + kFrame);
    EXPECT_TRUE(close.enabled());
    close.on_mouse_down();
    run(e, 0.55);
    EXPECT_NEAR(page->transform().local_scale().x, 0, 1e-3);
    // The page has shrunk but the veil is still up; veil and blocker follow within the next half
    // second, after the page and not with it.
    EXPECT_TRUE(veil->active_self());
    run(e, 0.5);
    EXPECT_FALSE(veil->active_self());
    EXPECT_FALSE(blocker->active_self());
}

}  // namespace
