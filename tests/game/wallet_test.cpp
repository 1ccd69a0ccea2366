/*
 * Runs the coin wallet in a small hand-built scene and checks what it pays, shows and saves, and
 * when. Saved values go into the prefs first; start() then builds the scene and lets the wallet
 * wake from them, after which a test calls the wallet or taps its coins and steps frames of fixed
 * length. Three places hold state: the prefs keep the balance, the GameManager1 singleton keeps
 * the earned count, and the scene holds the handler and counter that the fixture points to. Waking
 * sets the earned count to the balance, so a test that wants another value sets it after start().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/fx/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/economy/CoinHandler.h"
#include "game/economy/CoinMethod.h"
#include "game/economy/Coin_Update.h"
#include "game/economy/PopUpHandler.h"
#include "game/economy/coin_balance.h"
#include "game/economy/coin_events.h"
#include "game/economy/counter_popup.h"
#include "game/effects/jellyeffect.h"
#include "game/effects/niddle.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/saved_keys.h"

namespace {

using engine::GameObject;
using game::CoinHandler;
namespace keys = game::keys;

// One fixed step for all the tests, which makes the timings below repeatable and sets how finely
// they can be checked: about 0.017 s.
constexpr double kFrame = 1.0 / 60.0;

// h and counter point into the scene built last. The scene builder fills them again at each
// start(), so a pointer taken from the wallet before a restart must not be used after it.
struct WalletTest : ::testing::Test {
    engine::Engine e;
    CoinHandler* h = nullptr;
    GameObject* counter = nullptr;  // the counter pop-up the wallet opens after the last coin
    game::GameManager1& gm = game::GameManager1::Instance();

    WalletTest() {
        // The clip names are added before a scene is built, so the sounds the wallet asks for by
        // name are there without any sound files.
        for (const char* clip : {"CountCoinSnd1", "COINSOUND", "CountCoinSnd", "DropCoinSnd",
                                 "CoinFly", "StarFly", "SkillStarWon"})
            engine::audio().clips().add(clip, 0.2);
        e.register_scene("Wallet", [this](engine::Scene& s) {
            game::kit::camera(s);
            auto& pops = s.create("PopUps").add_component<game::PopUpHandler>();
            // The counter begins inactive, which makes opened() read 0 until the wallet opens it
            // through the pop-up handler.
            counter = &s.create("Counter");
            counter->set_active(false);
            pops.LevelComplete_CoinCounterPopUp = counter;
            h = game::add_coin_bar(s).handler;
        });
        e.register_scene("Empty", [](engine::Scene& s) { game::kit::camera(s); });
    }
    // An int rather than a bool, so the readings after the taps can be collected and compared with
    // a plain list such as 0, 0, 0, 0, 1.
    int opened() const { return counter && counter->active_self() ? 1 : 0; }
    // Ready for another pop-up in the same scene.
    void close_counter() { counter->set_active(false); }
    // Saved values must be written before this call, since the wallet reads them as it wakes. It
    // may be called again within a test: the scene is rebuilt, but the prefs stay unless the test
    // clears them.
    void start() {
        e.start("Wallet");
        e.frame(kFrame);
    }
    // Adding a half rounds to the nearest whole frame. For 0.2 s the division gives about 12, and
    // a result a hair below it would otherwise be cut to 11 frames. Zero seconds runs no frame at
    // all.
    void run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i)
            e.frame(kFrame);
    }
    int balance() { return e.prefs().get_int(keys::TotalCoin); }
    // Reads a field of the wallet by name through its class info and turns it into an int, so a
    // flag comes back as 0 or 1. The name must be one the class info knows, as the result is used
    // without a test for null.
    int wallet_field(const char* name) {
        return static_cast<int>(engine::to_number(h->class_info().find_field(name)->get(*h)));
    }
    // Looks at the direct children of the coin layer only. A piece marked for destruction can
    // still hang there until it is removed, so it is left out to keep the counts right.
    std::vector<GameObject*> named_under_layer(const std::string& name) {
        std::vector<GameObject*> out;
        for (engine::Transform* t : h->_CoinParent->transform().children())
            if (t->game_object().name() == name && !t->game_object().destroying())
                out.push_back(&t->game_object());
        return out;
    }
    // Taps every big coin of the burst, waiting for the fly-ins between taps.
    void tap_all_big_coins(std::vector<int>* opened_after = nullptr) {
        // The list is taken once, before the first tap, so coins leaving the layer during the taps
        // do not disturb the loop. The button sits on the first child of the copy, not on the copy
        // itself.
        for (GameObject* copy : named_under_layer("LevelCompleteCoin")) {
            copy->transform().child(0)->game_object().get_component<engine::Button>()->click();
            run(0.2);
            if (opened_after) opened_after->push_back(opened());
        }
        // A flying coin is removed 3 s after it starts, so this also lets the last tapped one
        // finish and pay.
        run(3.5);
    }
};

TEST_F(WalletTest, WakesFromTheSavedState) {
    struct Case {
        bool fresh;
        int coins, stars;
        float bar;
        const char* coin_text;
        bool star_text_shown;
    };
    // The fresh case has no saved keys: the wallet must then write a zero balance itself and hide
    // the star text. The second case restores 57 coins, 3 stars and a half-full bar.
    for (const Case& c : {Case{true, 0, 0, 0, "0", false}, Case{false, 57, 3, 0.5f, "57", true}}) {
        e.prefs().delete_all();
        if (!c.fresh) {
            e.prefs().set_int(keys::TotalCoin, c.coins);
            e.prefs().set_int(keys::SkillStarCount, c.stars);
            e.prefs().set_float(keys::SkillBarValue, c.bar);
        }
        start();
        EXPECT_TRUE(e.prefs().has_key(keys::TotalCoin));
        EXPECT_EQ(balance(), c.coins);
        EXPECT_EQ(h->_CoinText->text, c.coin_text);
        EXPECT_EQ(gm._TotalEarnCoin, c.coins);
        EXPECT_EQ(h->_SkillStarText->game_object().active_self(), c.star_text_shown);
        if (c.star_text_shown) {
            EXPECT_EQ(h->_SkillStarText->text, std::to_string(c.stars));
        }
        EXPECT_FLOAT_EQ(h->_SkillBar->fill_amount(), c.bar);
        EXPECT_TRUE(game::coins::has_handler());
    }
    // Leaving for a scene without a wallet must clear both the registered handler and the Instance
    // reference, so that later coin calls do not reach a wallet that is gone.
    e.load_scene("Empty");
    e.frame(kFrame);
    EXPECT_FALSE(game::coins::has_handler());
    EXPECT_FALSE(CoinHandler::Instance);
}

// Every change of the balance stays within 0 and the cap, however large the saved balance
// or the amount (a balance written near the int limit must not wrap round).
TEST_F(WalletTest, InstantChangesSaturateAndPulse) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    enum class Op { Add, Detect, Double };
    struct Case {
        int saved, earned;
        Op op;
        int amount, after;
    };
    // Add and Detect are opposites, so Detect with kMin adds and ends at the cap. 2147483600 + 50
    // does not fit in an int and must still give 999999. Double pays twice the earned count on top
    // of the balance: 100 + 2 * 20 = 140.
    for (const Case& c :
         {Case{999990, 0, Op::Add, 5, 999995}, Case{999999, 0, Op::Add, 5, 999999},
          Case{2147483600, 0, Op::Add, 50, 999999}, Case{kMax, 0, Op::Add, kMax, 999999},
          Case{10, 0, Op::Add, kMin, 0}, Case{999999, 0, Op::Detect, 1000010, 0},
          Case{10, 0, Op::Detect, 4, 6}, Case{10, 0, Op::Detect, kMin, 999999},
          Case{10, 0, Op::Detect, kMax, 0}, Case{0, 0, Op::Detect, 1, 0},
          Case{100, 20, Op::Double, 0, 140}, Case{100, kMax, Op::Double, 0, 999999},
          Case{100, kMin, Op::Double, 0, 0}}) {
        e.prefs().delete_all();
        e.prefs().set_int(keys::TotalCoin, c.saved);
        start();
        // Set after start(), because waking has just overwritten the earned count with the saved
        // balance.
        gm._TotalEarnCoin = c.earned;
        switch (c.op) {
            case Op::Add:
                h->AddSimpleCoin(c.amount);
                break;
            case Op::Detect:
                h->DetectCoin(c.amount);
                break;
            case Op::Double:
                h->DoubleTheEarnCoin();
                break;
        }
        EXPECT_EQ(balance(), c.after)
            << c.saved << " " << static_cast<int>(c.op) << " " << c.amount;
        // No frame has run since the change, so the label has to be written in the same call as
        // the balance.
        EXPECT_EQ(h->_CoinText->text, std::to_string(c.after));
    }
    EXPECT_TRUE(engine::audio().recorder()->was_played("CountCoinSnd1"));
    // Follows the pulse of the last case alone. The scale is read before each step, and 40 frames,
    // about 0.67 s, are enough to catch its highest point; the run after it lets the text settle
    // at its own size.
    float peak = 0;
    for (int i = 0; i < 40; ++i, e.frame(kFrame))
        peak = std::max(peak, h->_CoinText->transform().local_scale().x);
    EXPECT_NEAR(peak, 1.2f, 0.01);  // the way back starts on the frame the way up ends
    run(0.4);
    EXPECT_NEAR(h->_CoinText->transform().local_scale().x, 1.0f, 1e-3);
}

// The counting add stops at the cap too: it counts up only to the cap, never past it.
TEST_F(WalletTest, CountingAddSaturatesAtTheCap) {
    struct Case {
        int saved, add, after;
    };
    for (const Case& c : {Case{999990, 50, 999999}, Case{10, 5, 15}, Case{10, -20, 0}}) {
        e.prefs().delete_all();
        e.prefs().set_int(keys::TotalCoin, c.saved);
        start();
        // The balance is checked at once and again after the count has run. The first check shows
        // that it is saved up front, the second that the counting does not add the same coins
        // again. 999990 + 50 stops at 999999, and 10 - 20 at 0.
        h->AddCoinEffect(c.add);
        EXPECT_EQ(balance(), c.after) << c.saved << " + " << c.add;
        run(3.5);
        EXPECT_EQ(balance(), c.after) << c.saved << " + " << c.add;
        EXPECT_EQ(h->_CoinText->text, std::to_string(c.after));
    }
}

// Both balances, kitchen and toy, change through the same bounds, with or without a wallet.
TEST_F(WalletTest, BothBalancesSaturateWithoutAWallet) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int saved;
        std::int64_t delta;
        int after;
    };
    // start() is not called here, so change() has to work on the saved key alone. The amount is
    // 64-bit to hold twice the int limit. The -40 row shows the order: -40 + 10 = -30 becomes 0,
    // whereas raising the saved value to 0 first would give 10.
    for (const char* key : {keys::TotalCoin, keys::Coins})
        for (const Case& c :
             {Case{2147483600, 50, 999999}, Case{5, -10, 0}, Case{5, 7, 12},
              Case{kMax, 2 * static_cast<std::int64_t>(kMax), 999999}, Case{-40, 10, 0}}) {
            e.prefs().set_int(key, c.saved);
            EXPECT_EQ(game::coins::change(key, c.delta), c.after) << key << " " << c.saved;
            EXPECT_EQ(e.prefs().get_int(key), c.after) << key << " " << c.saved;
        }
}

// The earned-coin count starts from the saved balance, which another program may have left
// at the int limit; a coin flying in must not wrap it round.
TEST_F(WalletTest, EarnedCountSaturates) {
    e.prefs().set_int(keys::TotalCoin, std::numeric_limits<int>::max());
    start();
    // The earned count goes up as the coin is launched, before it lands, so no frame is needed
    // before the check. Doubling then adds twice 999999 to the balance, which must stop at the cap
    // as well.
    h->GenerateCoinAt({0, 0, 0});
    EXPECT_EQ(gm._TotalEarnCoin, 999999);
    h->DoubleTheEarnCoin();
    EXPECT_EQ(balance(), 999999);
}

TEST_F(WalletTest, CountingAddStopsAtTheCap) {
    e.prefs().set_int(keys::TotalCoin, 999998);
    start();
    // The first coin takes the last free place, 999998 to 999999. The wait is longer than the
    // whole fly-in, so counting and removal are both over.
    game::coins::generate({0, 0, 0});
    run(3.5);
    EXPECT_EQ(balance(), 999999);
    EXPECT_EQ(h->_CoinText->text, "999999");
    // A marker in place of the number: if the second coin, which has nothing left to add, wrote
    // the label again, the marker would be lost.
    h->_CoinText->text = "shown";
    game::coins::generate({0, 0, 0});
    run(3.5);
    EXPECT_EQ(balance(), 999999);
    EXPECT_EQ(h->_CoinText->text, "shown");
}

// The coin and the star follow the same timeline with their own target, effect and removal.
TEST_F(WalletTest, FlyInTimeline) {
    // The times are seconds from the launch. The coin reaches its bar before the count at one
    // second, the star only after it, which is why the arrival is checked at two different places
    // below.
    struct Case {
        bool coin;
        const char* piece;
        double arrives_at, removed_at;
    };
    for (const Case& c : {Case{true, "FlyCoin", 0.5, 3.0}, Case{false, "FlyStar", 1.5, 2.9}}) {
        e.prefs().delete_all();
        start();
        const int earn = gm._TotalEarnCoin;
        const engine::Vec3 from{-2, -1, 0};
        const double t0 = e.time().time;
        // Steps by the engine's own clock, measured from the launch. The small margin keeps
        // rounding in the summed frame times from adding a frame. It only goes forward, so the
        // checks have to follow in order of time.
        auto run_to = [&](double t) {
            while (e.time().time - t0 < t - 1e-6)
                e.frame(kFrame);
        };
        if (c.coin)
            h->GenerateCoinAt(from);
        else
            h->GenerateStarAt(from);
        auto pieces = named_under_layer(c.piece);
        ASSERT_EQ(pieces.size(), 1u) << c.piece;
        // A Ref turns false once its object is destroyed, which the removal check at the end
        // relies on; a plain pointer could not be asked.
        engine::Ref<GameObject> piece = pieces[0];
        EXPECT_EQ(piece->transform().sibling_index(), 2);
        EXPECT_NEAR(engine::Vec3::distance(piece->transform().position(), from), 0, 0.01);
        // A coin counts as earned at launch, while the balance waits for the one-second mark. A
        // star leaves the earned count alone.
        EXPECT_EQ(gm._TotalEarnCoin, earn + (c.coin ? 1 : 0));

        const GameObject& target = c.coin ? *h->_CoinBar : *h->_StarBar;
        auto expect_arrived = [&] {
            run_to(c.arrives_at + 0.02);
            EXPECT_NEAR(engine::Vec3::distance(piece->transform().position(),
                                               target.transform().position()),
                        0, 0.01)
                << c.piece;
        };
        if (c.coin) expect_arrived();
        // At one second the count starts: the coin adds one, the star fills one step.
        run_to(0.98);
        // The margin of 0.02 s on either side of one second is just over a frame, so a count that
        // starts even two or three frames off is noticed.
        EXPECT_EQ(balance(), 0);
        EXPECT_EQ(h->_SkillBar->fill_amount(), 0);
        run_to(1.02);
        if (c.coin) {
            EXPECT_EQ(balance(), 1);
        } else {
            EXPECT_EQ(balance(), 0);
            EXPECT_GT(h->_SkillBar->fill_amount(), 0);
            expect_arrived();
        }
        // From 1.5 s the piece fades in ten steps of 0.1 s: six steps by 2.0 s.
        run_to(2.02);
        // The first step falls at 1.5 s itself, so the steps at 1.5, 1.6 and on to 2.0 make six,
        // and 1 - 6 * 0.1 leaves 0.4. The tenth comes at 2.4 s.
        EXPECT_NEAR(piece->get_component<engine::Image>()->color.a, 0.4f, 1e-3);
        run_to(2.52);
        EXPECT_NEAR(piece->get_component<engine::Image>()->color.a, 0.0f, 1e-3);
        // The piece is already invisible but still exists until its removal time, 3.0 s for the
        // coin and 2.9 s for the star.
        run_to(c.removed_at - 0.03);
        EXPECT_TRUE(piece) << c.piece;
        run_to(c.removed_at + 0.03);
        EXPECT_FALSE(piece) << c.piece;
    }
}

// Rewards from overlay buttons (pixel positions) start at the world point under the button.
TEST_F(WalletTest, RewardsStartUnderTheirObject) {
    start();
    engine::Scene& s = e.active_scene();
    GameObject& overlay = game::kit::canvas(s, {.name = "Overlay"});
    struct Case {
        engine::Vec2 anchor;
        engine::Vec3 world;
    };
    // The camera shows 5 units above and below its centre, and the width follows from a 1280 by
    // 720 view: 5 * 1280 / 720 is about 8.89. The top right anchor must therefore come out at
    // (8.89, 5).
    const float half_width = 5.0f * 1280 / 720;
    for (const Case& c : {Case{{0.5f, 0.5f}, {0, 0, 0}}, Case{{1, 1}, {half_width, 5, 0}},
                          Case{{0, 0.5f}, {-half_width, 0, 0}}}) {
        GameObject& b = game::kit::image(
            s, overlay.transform(),
            {.name = "Reward", .sprite = "coin", .anchor = c.anchor, .size = {10, 10}});
        engine::Vec3 w = game::coins::world_point(b);
        EXPECT_NEAR(engine::Vec3::distance(w, c.world), 0, 0.01) << c.anchor.x << "," << c.anchor.y;
    }
    GameObject& thing = e.create_object("WorldThing");
    // An object outside a canvas already has a world position, so it must come back unchanged;
    // hence the exact comparison instead of a distance.
    thing.transform().set_position({1.5f, -2, 0});
    EXPECT_EQ(game::coins::world_point(thing), (engine::Vec3{1.5f, -2, 0}));
    game::coins::generate(thing);
    auto coins = named_under_layer("FlyCoin");
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_NEAR(engine::Vec3::distance(coins[0]->transform().position(), {1.5f, -2, 0}), 0, 0.01);
}

TEST_F(WalletTest, OverlappingFlyInsNeverLoseACoin) {
    e.prefs().set_int(keys::TotalCoin, 40);
    start();
    const int earn = gm._TotalEarnCoin;
    int flown = 0;
    for (int wave = 0; wave < 6; ++wave) {
        // Wave 0 launches one coin, wave 5 six, and TestCoin adds two per wave: 21 + 12 = 33
        // coins, so 40 becomes 73. The pauses add up to 0.75 s, less than the second a coin takes
        // to start counting, so all the waves are in flight together.
        for (int i = 0; i <= wave; ++i, ++flown)
            game::coins::generate({static_cast<float>(i) - 3, -2, 0});
        h->TestCoin();
        flown += 2;
        run(0.05 * wave);
    }
    run(4);
    EXPECT_EQ(balance(), 40 + flown);
    EXPECT_EQ(gm._TotalEarnCoin, earn + flown);
    EXPECT_EQ(h->_CoinText->text, std::to_string(40 + flown));
    EXPECT_TRUE(named_under_layer("FlyCoin").empty());
}

TEST_F(WalletTest, SkillBarFillsInStepsAndWinsAStar) {
    start();
    // With four skills to a star one fill is worth a quarter of the bar. The loop runs five times
    // to show that filling still works after a star has been won.
    h->_SkillBarSkillSet = 4;
    for (int star = 1; star <= 5; ++star) {
        h->FillSkillBar(1);
        // Caught in the middle of the tint, with the green value compared exactly, so a change in
        // the timing of the tint shows up here. The bar must be white again before the next fill.
        run(0.125);
        EXPECT_EQ(h->_SkillBar->color.g, 137 / 255.0f) << "tinted half way, star " << star;
        run(2.0);
        EXPECT_EQ(h->_SkillBar->color, engine::Color::white());
        if (star < 4) {
            EXPECT_FLOAT_EQ(e.prefs().get_float(keys::SkillBarValue), 0.25f * star);
        }
        // The fourth fill completes the bar: the saved value goes back to 0 instead of staying at
        // 1, the star is saved, and its text, hidden while there were none, appears. The stop flag
        // must be down again or the fifth fill could be held back.
        if (star == 4) {
            EXPECT_EQ(e.prefs().get_int(keys::SkillStarCount), 1);
            EXPECT_FLOAT_EQ(e.prefs().get_float(keys::SkillBarValue), 0);
            EXPECT_FLOAT_EQ(h->_SkillBar->fill_amount(), 0);
            EXPECT_TRUE(h->_SkillStarText->game_object().active_self());
            EXPECT_EQ(h->_SkillStarText->text, "1");
            EXPECT_FALSE(wallet_field("_StopCorutine"));
        }
    }
    EXPECT_FLOAT_EQ(e.prefs().get_float(keys::SkillBarValue), 0.25f);
    EXPECT_FLOAT_EQ(h->_SkillBar->fill_amount(), 0.25f);
    EXPECT_EQ(e.prefs().get_int(keys::SkillStarCount), 1);
}

TEST_F(WalletTest, BurstLandsInDistinctSlotsAndCountsEachTap) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        // Seeding before the scene starts fixes the random draws, so a failure can be repeated
        // from the seed in its message. The balance is not cleared between seeds, which is why the
        // checks below work from the values read after start().
        e.random().seed(seed);
        start();
        const int coins = balance(), earn = gm._TotalEarnCoin;
        h->ShowLevelCompleteCoin();
        run(1.6);
        const int range = wallet_field("_CoinRange");
        ASSERT_GE(range, 5);
        ASSERT_LE(range, 7);
        auto copies = named_under_layer("LevelCompleteCoin");
        ASSERT_EQ(static_cast<int>(copies.size()), range) << "seed " << seed;
        std::set<int> slots;
        for (GameObject* copy : copies) {
            engine::Vec3 face = copy->transform().child(0)->position();
            for (int i = 0; i < 10; ++i) {
                // The face, not its parent, is compared with the ten slots. Sideways it must match
                // within 0.01, but 0.4 is allowed in height: a coin that bobs up by 0.2, as in
                // BigCoinIdleAnimations, still matches its slot.
                engine::Vec3 slot = h->_LevelCompleteCoinPos[i]->transform().position();
                if (std::fabs(face.x - slot.x) < 0.01f && std::fabs(face.y - slot.y) < 0.4f)
                    slots.insert(i);
            }
        }
        // Slot numbers go into a set, so two coins on one slot, or a coin on none, would make it
        // smaller than the burst.
        EXPECT_EQ(static_cast<int>(slots.size()), range) << "seed " << seed;
        std::vector<int> opened_after;
        tap_all_big_coins(&opened_after);
        // With six coins the list must be 0, 0, 0, 0, 0, 1: the counter stays shut through the
        // first five taps and opens with the sixth.
        std::vector<int> want(range, 0);
        want.back() = 1;
        EXPECT_EQ(opened_after, want) << "seed " << seed;
        EXPECT_EQ(balance(), coins + range);
        // A big coin pays one into the balance but raises the earned count by two over the burst
        // and its tap, so the two totals differ on purpose here.
        EXPECT_EQ(gm._TotalEarnCoin, earn + 2 * range);
        EXPECT_TRUE(named_under_layer("LevelCompleteCoin").empty());
    }
}

// The tapped count goes on across bursts, but each burst opens the counter at its own last
// coin: a second level-complete pop-up in a scene gets its counter (and its Next) too.
TEST_F(WalletTest, EveryBurstOpensTheCounterAtItsLastCoin) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        e.random().seed(seed);
        start();
        int tapped = 0;
        for (int burst = 0; burst < 3; ++burst) {
            // The counter has to be shut again before each burst; left open, it would read 1 from
            // the first tap and hide whether this burst opened it.
            close_counter();
            h->ShowLevelCompleteCoin();
            run(1.6);
            const int range = wallet_field("_CoinRange");
            // The wallet's tapped count is not set back between bursts. Bursts of 5, 6 and 7 coins
            // would leave it at 5, 11 and 18, so the last coin cannot be found by comparing that
            // total with the size of the burst.
            tapped += range;
            std::vector<int> opened_after;
            tap_all_big_coins(&opened_after);
            std::vector<int> want(range, 0);
            want.back() = 1;
            EXPECT_EQ(opened_after, want) << "seed " << seed << ", burst " << burst;
            EXPECT_EQ(wallet_field("_CountStar"), tapped);
        }
    }
}

// What a big coin is seen doing a moment after its idle animation began.
std::string idle_kind(GameObject& c) {
    // The two components are looked for first, because a needle also turns and a jelly also
    // changes its scale; by movement alone they could be taken for sway or breathe.
    if (c.get_component<game::niddle>()) return "needle";
    if (c.get_component<game::jellyeffect>()) return "jelly";
    const engine::Transform& t = c.transform();
    if (t.local_scale().x < 0.99f) return "breathe";
    // delta_angle gives a signed difference, so 359 degrees counts as -1 and not as a large turn.
    // Only a turn to the positive side is taken as sway.
    if (engine::delta_angle(0, t.local_euler_angles().z) > 1) return "sway";
    if (t.position().y > 0.01f) return "bob";
    return "still";
}

TEST_F(WalletTest, BigCoinIdleAnimations) {
    start();
    struct Case {
        void (game::CoinMethod::*behave)();
        const char* kind;
    };
    const Case cases[] = {{&game::CoinMethod::CoinBehave1, "breathe"},
                          {&game::CoinMethod::CoinBehave2, "sway"},
                          {&game::CoinMethod::CoinBehave3, "bob"},
                          {&game::CoinMethod::CoinBehave4, "needle"},
                          {&game::CoinMethod::CoinBehave5, "jelly"}};
    for (const Case& c : cases) {
        GameObject& coin = e.create_object("Coin");
        auto& m = coin.add_component<game::CoinMethod>();
        (m.*c.behave)();
        // Looks while the movement is under way: at the turn of a pass the coin could be back at
        // its starting pose and read as still.
        run(0.3);
        EXPECT_EQ(idle_kind(coin), c.kind);
        if (c.behave == &game::CoinMethod::CoinBehave1) {
            // Together with the 0.3 s above this makes 0.5 s, the end of the shrinking pass. For
            // the bob below the two waits make 0.7 s.
            run(0.2);  // a full pass: 0.8 of its scale
            EXPECT_NEAR(coin.transform().local_scale().x, 0.8f, 0.01);
        }
        if (c.behave == &game::CoinMethod::CoinBehave3) {
            run(0.4);  // a full pass: 0.2 higher
            EXPECT_NEAR(coin.transform().position().y, 0.2f, 0.01);
        }
        e.destroy(coin);
    }
    // Picked at random, every one of the five comes up.
    std::set<std::string> seen;
    // The seeds are fixed, so the same 59 picks come up on each run. The exact set also fails if a
    // coin got no animation, since that would add "still".
    for (std::uint64_t seed = 1; seed < 60; ++seed) {
        e.random().seed(seed);
        GameObject& coin = e.create_object("Coin");
        coin.add_component<game::CoinMethod>().AssignEffect();
        run(0.3);
        seen.insert(idle_kind(coin));
        e.destroy(coin);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"breathe", "sway", "bob", "needle", "jelly"}));
}

TEST_F(WalletTest, DecorativeWobbles) {
    start();
    GameObject& needle = e.create_object("Needle");
    needle.add_component<game::niddle>();
    GameObject& jelly = e.create_object("Jelly");
    jelly.add_component<game::jellyeffect>();
    // The components need a frame to begin; the needle must then already stand at its starting
    // angle of -5 degrees.
    e.frame(kFrame);
    // The stored angle may read 355 for a needle at -5, so it is turned into a signed one before
    // comparing.
    auto needle_z = [&] {
        return engine::delta_angle(0, needle.transform().local_euler_angles().z);
    };
    EXPECT_NEAR(needle_z(), -5, 0.5);
    // The jelly squashes across first, then from the end of that pass the other way.
    float min_x = 1, min_y_first = 1, min_y_later = 1, max_z = -90;
    for (double t = 0; t < 1.2; t += kFrame, e.frame(kFrame)) {
        engine::Vec3 sc = jelly.transform().local_scale();
        // The split lies close to the end of the first pass. Up to here only x may shrink, with y
        // staying at 1; the squash of y must fall in the later part.
        if (t < 0.28) {
            min_x = std::min(min_x, sc.x);
            min_y_first = std::min(min_y_first, sc.y);
        } else {
            min_y_later = std::min(min_y_later, sc.y);
        }
        max_z = std::max(max_z, needle_z());
    }
    // Elastic easing overshoots its target a little.
    EXPECT_NEAR(min_x, 0.88f, 0.03);
    EXPECT_NEAR(min_y_first, 1.0f, 1e-3);
    EXPECT_NEAR(min_y_later, 0.88f, 0.03);
    EXPECT_NEAR(max_z, 5, 0.2);
}

TEST_F(WalletTest, CounterCountsTheEarnedCoinsThenShowsNext) {
    start();
    GameObject& next = e.create_object("CounterNext");
    // Hidden and scaled to zero, so that being switched on and growing to full size can be checked
    // as two separate steps.
    next.set_active(false);
    next.transform().set_local_scale({0, 0, 0});
    game::counter_popup::set_next_button(&next);
    GameObject& label = e.create_object("EarnCoinText");
    h->_EarnCoinText = &label.add_component<engine::Text>();
    // The whole balance is not what was just earned.
    gm._TotalEarnCoin = 500;
    // Three coins stand against an earned total of 500, so a counter that used the wrong one of
    // the two would not stop at 3.
    game::counter_popup::earn(3);
    const int coins = balance();
    h->EarnCoinPopUp();
    // Counting begins one second after the call and shows a coin each 0.1 s: 1 at 1.0 s, 2 at 1.1
    // s and 3 at 1.2 s. The checks stand at 1.05 s and 1.25 s.
    run(1.05);
    EXPECT_EQ(h->_EarnCoinText->text, "1");
    EXPECT_EQ(game::counter_popup::earned(), 0);
    run(0.2);
    EXPECT_EQ(h->_EarnCoinText->text, "3");
    EXPECT_FALSE(next.active_self());
    // Now at 1.9 s: the count is over at 1.3 s and the pulse half a second later, so Next has just
    // come on. It needs the further 0.55 s to reach full size.
    run(0.65);
    EXPECT_TRUE(next.active_self());
    run(0.55);
    EXPECT_NEAR(next.transform().local_scale().x, 1, 1e-3);
    // Counting only shows coins that have already been paid; it must not change the balance.
    EXPECT_EQ(balance(), coins);
    // The button was handed over outside the scene's own objects, so it is taken back before this
    // engine and its objects go away.
    game::counter_popup::set_next_button(nullptr);
}

// A coin each 0.1 s, but never more than 2 s of counting: a thousand coins no longer keep the
// child waiting 100 s for Next.
TEST_F(WalletTest, CounterCountsInTwoSecondsAtMost) {
    struct Case {
        int earned;
        double last;  // seconds from the first coin shown to the last
        double done;  // seconds from the first coin to the end of the count
    };
    // The whole count lasts 0.1 s a coin up to 2 s, and the last coin shows one step before its
    // end. Three coins give 0.3 and 0.2. For 21 coins 2.1 s is cut to 2.0, so a step is 2.0 / 21
    // and the last coin comes at about 1.9 s.
    for (const Case& c :
         {Case{1, 0, 0.1}, Case{3, 0.2, 0.3}, Case{20, 1.9, 2.0}, Case{21, 2.0 * 20 / 21, 2.0},
          Case{1000, 2.0 * 999 / 1000, 2.0}, Case{50000, 2.0, 2.0}}) {
        start();
        GameObject& next = e.create_object("CounterNext");
        next.set_active(false);
        game::counter_popup::set_next_button(&next);
        GameObject& label = e.create_object("EarnCoinText");
        h->_EarnCoinText = &label.add_component<engine::Text>();
        game::counter_popup::earn(c.earned);
        h->EarnCoinPopUp();
        EXPECT_EQ(game::counter_popup::earned(), 0) << "the count takes what it shows";
        // Frames up to `t` seconds after the first coin is shown (the count starts at 1 s).
        double now = -1;
        // now is 0 when the first coin shows, so it starts at -1 for the second before counting. A
        // target that has already passed runs no frame.
        auto run_to = [&](double t) {
            for (; now < t - 1e-6; now += kFrame)
                e.frame(kFrame);
        };
        run_to(0);
        EXPECT_EQ(h->_EarnCoinText->text, "1") << c.earned;
        // The count rises steadily: half way through, about half the coins are shown.
        run_to(c.done / 2);
        // Large counts have to skip numbers: with 1000 coins a step is 0.002 s, so one frame
        // covers about eight. The check therefore allows 5 percent and one coin, 449 to 551 for
        // this case.
        const int half = std::stoi(h->_EarnCoinText->text);
        EXPECT_NEAR(half, c.earned / 2.0, c.earned * 0.05 + 1) << c.earned;
        // A single coin is on show from the first moment, so there is no earlier time at which the
        // total could be missing.
        if (c.earned > 1) {
            run_to(c.last - kFrame);
            EXPECT_NE(h->_EarnCoinText->text, std::to_string(c.earned)) << c.earned;
        }
        run_to(c.last + kFrame);
        EXPECT_EQ(h->_EarnCoinText->text, std::to_string(c.earned)) << c.earned;
        // Then the pulse, and Next.
        run_to(c.done + 0.45);
        EXPECT_FALSE(next.active_self()) << c.earned;
        run_to(c.done + 0.55);
        EXPECT_TRUE(next.active_self()) << c.earned;
        game::counter_popup::set_next_button(nullptr);
    }
}

TEST_F(WalletTest, MissingSceneDataIsAWarningAndCoinsStillPay) {
    start();
    // Capturing begins after start(), so the messages searched below come from the broken fields
    // and not from building the scene.
    engine::log::Capture log;
    // Taking the template away leaves nothing to fly, yet the coin must still be paid: the
    // expected balance of 1 comes from this single generate() call.
    h->_CoinPrefeb = {};
    // A burst has five to seven coins, so three slots are too few.
    h->_LevelCompleteCoinPos.resize(3);
    // One fill is worth one part in this many, so with zero there is no step to take and the
    // wallet has to refuse the fill.
    h->_SkillBarSkillSet = 0;
    game::coins::generate({0, 0, 0});
    h->ShowLevelCompleteCoin();
    h->FillSkillBar(1);
    run(3.5);
    EXPECT_EQ(balance(), 1);
    EXPECT_TRUE(log.contains("no coin template"));
    EXPECT_TRUE(log.contains("big-coin slot"));
    EXPECT_TRUE(log.contains("_SkillBarSkillSet"));
    h->_LevelCompleteCoinPrefeb = {};
    // No frame is run here: the warning about the template has to come from the call itself.
    h->ShowLevelCompleteCoin();
    EXPECT_TRUE(log.contains("no big-coin template"));
}

TEST_F(WalletTest, DoubleTheEarnCoinPaysTwiceTheEarnings) {
    e.prefs().set_int(keys::TotalCoin, 100);
    start();
    // Must follow start(), which has just set the earned count to 100. The result is 100 + 2 * 30.
    gm._TotalEarnCoin = 30;
    h->DoubleTheEarnCoin();
    EXPECT_EQ(balance(), 160);
}

// Adds three shine objects to the wallet scene. anims and shines run in parallel, so entry i of
// enabled() tells about shines[i]. make_shines() belongs after start(), so that the objects are
// made in the running scene.
struct ShopFixture : WalletTest {
    std::vector<engine::Animator*> anims;
    CoinHandler::Objects shines;
    void make_shines() {
        for (int i = 0; i < 3; ++i) {
            GameObject& o = e.create_object("Shine" + std::to_string(i));
            auto& a = o.add_component<engine::Animator>();
            a.set_enabled(false);
            anims.push_back(&a);
            shines.push_back(&o);
        }
    }
    std::vector<bool> enabled() const {
        std::vector<bool> out;
        for (auto* a : anims)
            out.push_back(a->enabled());
        return out;
    }
};

TEST_F(ShopFixture, ShineOnlyForCoinsTwoFourAndFive) {
    start();
    make_shines();
    struct Case {
        int index;
        int entry;  // -1: none
    };
    // Coin indexes are not positions in the shine array: 2, 4 and 5 map to entries 0, 1 and 2.
    // Other indexes, negative ones too, must touch nothing.
    for (const Case& c : {Case{2, 0}, Case{4, 1}, Case{5, 2}, Case{0, -1}, Case{1, -1}, Case{3, -1},
                          Case{6, -1}, Case{-1, -1}}) {
        for (auto* a : anims)
            a->set_enabled(false);
        h->MycoinShine(c.index, shines);
        std::vector<bool> want(3, false);
        if (c.entry >= 0) want[c.entry] = true;
        EXPECT_EQ(enabled(), want) << "index " << c.index;
        // All are switched on first, so that the reset is seen to turn off its own shine and leave
        // the other two running.
        for (auto* a : anims)
            a->set_enabled(true);
        h->ResetcoinShine(c.index, shines);
        std::vector<bool> left(3, true);
        if (c.entry >= 0) left[c.entry] = false;
        EXPECT_EQ(enabled(), left) << "index " << c.index;
    }
    h->MycoinShine(2, {});  // a short shine array is a warning, not a crash
}

TEST_F(ShopFixture, PacksRevealAndReset) {
    start();
    make_shines();
    auto button = [&](const char* name) {
        GameObject& o = e.create_object(name);
        o.add_component<engine::Button>();
        return &o;
    };
    // The wallet switches these two buttons on and off during the reveal, so both must carry a
    // Button before StartCoinEffect() is called.
    h->_WatchVideoOpenPop_Btn = button("Open");
    h->_WatchVideoClosePop_Btn = button("Close");
    CoinHandler::Objects* packs[3] = {&h->_CoinPack1, &h->_CoinPack2, &h->_CoinPack3};
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < 6; ++i) {
            GameObject& c = e.create_object("Pack" + std::to_string(p) + "Coin");
            c.set_active(false);
            packs[p]->push_back(&c);
        }
        GameObject& shadow = e.create_object("Shadow");
        // Width and height start at zero, so the shadow's growth during the reveal and its return
        // to zero at the reset can both be measured.
        shadow.transform().set_local_scale({0, 0, 1});
        h->_CoinShado.push_back(&shadow);
    }
    // The three packs share one set of shines, so the later check tells only that they are
    // running, not which pack switched them on.
    h->_CoinShine1 = h->_CoinShine2 = h->_CoinShine3 = shines;
    auto usable = [](const engine::Ref<GameObject>& o) {
        return o->get_component<engine::Button>()->enabled();
    };
    h->StartCoinEffect();
    // Both buttons must be off from the start of the reveal, so that a tap cannot close or reopen
    // it half way.
    e.frame(kFrame);
    EXPECT_FALSE(usable(h->_WatchVideoOpenPop_Btn));
    EXPECT_FALSE(usable(h->_WatchVideoClosePop_Btn));
    // The packs come in one after another beginning with the third; the first must still be hidden
    // at this moment.
    run(0.6);  // pack 3 has begun
    EXPECT_TRUE(h->_CoinPack3[0]->active_self());
    EXPECT_FALSE(h->_CoinPack1[0]->active_self());
    run(2.0);
    for (auto* pack : packs)
        for (auto& c : *pack)
            EXPECT_TRUE(c->active_self());
    EXPECT_NEAR(h->_CoinShado[1]->transform().local_scale().x, 0.7434971f, 1e-4);
    // After the reveal only closing is possible. Opening stays off until ResetCoin() has hidden
    // the packs again, which the last check confirms.
    EXPECT_TRUE(usable(h->_WatchVideoClosePop_Btn));
    EXPECT_FALSE(usable(h->_WatchVideoOpenPop_Btn));
    EXPECT_EQ(enabled(), std::vector<bool>(3, true));

    h->ResetCoin();
    run(0.1);
    for (auto* pack : packs)
        for (auto& c : *pack)
            EXPECT_FALSE(c->active_self());
    EXPECT_NEAR(h->_CoinShado[0]->transform().local_scale().x, 0, 1e-4);
    EXPECT_TRUE(usable(h->_WatchVideoOpenPop_Btn));
}

TEST_F(WalletTest, BalanceLabelFollowsTheSavedBalance) {
    start();
    // A leftover in the static, as from an earlier game, which the label component must set back
    // to 0 when it wakes.
    game::Coin_Update::this_game_coins = 9;
    GameObject& o = e.create_object("Label");
    auto& label_text = o.add_component<engine::Text>();
    GameObject& popup = e.create_object("GetCoinToPlayVideo");
    popup.set_active(false);
    GameObject& l = e.create_object("Coin_Update");
    {
        // Inside the batch both references are filled in before the component wakes. The checks
        // right after it run no frame, so the label text must already have been written during
        // waking.
        e.build_batch([&] {
            auto& u = l.add_component<game::Coin_Update>();
            u.Coin_Text = &label_text;
            u.GetCoinToPlayVideo = &popup;
        });
    }
    EXPECT_EQ(game::Coin_Update::this_game_coins, 0);
    EXPECT_EQ(label_text.text, std::to_string(balance()));
    // Written straight to the prefs, past the wallet, so the label can only learn of it by reading
    // the saved balance again as frames go by.
    e.prefs().set_int(keys::TotalCoin, 321);
    e.frame(kFrame);
    e.frame(kFrame);
    EXPECT_EQ(label_text.text, "321");
    auto* u = l.get_component<game::Coin_Update>();
    u->PlayVideoBtn();
    EXPECT_TRUE(popup.active_self());
    u->OnClickPopUpDisable();
    EXPECT_FALSE(popup.active_self());
}

}  // namespace
