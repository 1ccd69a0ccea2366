// The toy shop front and the prize shelf on their real scenes: a sale paid at once with the
// count (so leaving the room while the coins fly loses nothing), prices that are not whole
// numbers or below the five kitchen coins, prize numbers out of range, the start coins over a
// room's real number of drop places and clear of the controls, and the shop front's treats,
// big shop, ticket house and play button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "game/economy/ShopManager.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/toys/claw/toy_parts.h"
#include "game/shell/session/saved_keys.h"
#include "game/toys/AnimationManager.h"
#include "game/toys/BunnyShopScene.h"
#include "game/toys/GameStartCash.h"
#include "game/toys/ShelveManager.h"
#include "game/toys/loading/LoadingManager.h"
#include "tests/game/finger.h"

using namespace engine;
using namespace game;

namespace {

struct Room : game_test::StationTest {
    void open(const char* scene, int coins = 0) {
        // The three rooms use the game's real scene builders. The scenes they lead to are empty,
        // so leaving a room works without building another full one.
        for (const char* name : {"ShopScene", "Machine2", "Machine5"})
            e.register_scene(name, SceneRegistry::all().at(name));
        for (const char* name :
             {"ClawMachineSelection", "Mini_Games", "Finger_Spinner", "Effects_Showcase"})
            e.register_scene(name, [](Scene&) {});
        // Saved values go in before the scene starts, because opening a room already takes the
        // start coins from the balance. With the default of 0, the balance is raised to 5, paid
        // out and back at 0 when open returns.
        e.prefs().set_int(keys::StartToturial, 1);
        e.prefs().set_int(keys::Coins, coins);
        e.start(scene);
        run(3);  // the start coins have landed
    }
    // The shelf is the one in the room now open, so this must not be called once that room has
    // been left.
    ShelveManager& shelf() { return *ShelveManager::Instance; }
    int coins() { return e.prefs().get_int(keys::Coins); }
    int kitchen() { return e.prefs().get_int(keys::TotalCoin); }
};

// ---------------------------------------------------------------- the shelf

TEST_F(Room, ASaleIsPaidWithTheCountAndLeavingAtOnceLosesNothing) {
    open("Machine5");
    ASSERT_EQ(coins(), 0);
    // Two are held so that one can be sold and checked in place, and the other sold just before
    // leaving.
    e.prefs().set_int("M5_Gift3", 2);
    shelf().GetBunnyFromShelve(3);
    EXPECT_EQ(shelf().held(3), 1);
    // No frame runs between the sale and these checks, so the payment cannot be waiting for the
    // flying coins to arrive. The price is split: kSaleCoins go to the kitchen balance and the
    // rest to the toy balance.
    EXPECT_EQ(coins(), toys::prize_price(3) - ShelveManager::kSaleCoins) << "paid at once";
    EXPECT_EQ(kitchen(), ShelveManager::kSaleCoins);
    shelf().GetBunnyFromShelve(3);
    e.load_scene("Mini_Games");
    run(3);
    // The shelf went with its room, so the count is read from the saved values instead of through
    // shelf().
    EXPECT_EQ(e.prefs().get_int("M5_Gift3"), 0);
    EXPECT_EQ(coins(), 2 * (toys::prize_price(3) - ShelveManager::kSaleCoins));
    EXPECT_EQ(kitchen(), 2 * ShelveManager::kSaleCoins);
}

// Five of the price go to the kitchen, so a tag of 25 pays 20 toy coins and a tag of 5 pays none.
// A tag of 3 would give -2 and is held at 0. Text that is not a whole number of zero or more
// counts as 0, and "12.5" is not cut down to 12. The prize leaves the shelf in each case, even
// when it brings in no toy coins.
TEST_F(Room, PricesThatAreNotWholeOrBelowFiveSellForWhatTheyCan) {
    open("Machine5");
    struct Case {
        const char* tag;
        int price;  // as parsed
        int pays;   // toy coins for one sale
    } cases[] = {{"25", 25, 20}, {"5", 5, 0}, {"3", 3, 0},  {"0", 0, 0},
                 {"abc", 0, 0},  {"", 0, 0},  {"-7", 0, 0}, {"12.5", 0, 0}};
    for (const Case& c : cases) {
        // The price texts are counted from 0 and the prizes from 1, so entry 0 belongs to prize 1.
        auto* mesh = shelf()._BunnyPriceTxt[0]->get_component<TextMesh>();
        mesh->set_text(c.tag);
        shelf().start();  // parses the tags again
        EXPECT_EQ(shelf().price(1), c.price) << c.tag;
        // The balance and the held count are set again for each tag, so one case cannot carry over
        // into the next.
        e.prefs().set_int(keys::Coins, 40);
        e.prefs().set_int("M5_Gift1", 1);
        shelf().GetBunnyFromShelve(1);
        EXPECT_EQ(coins(), 40 + c.pays) << c.tag << ": never below what the child had";
        EXPECT_EQ(shelf().held(1), 0) << c.tag;
        run(1);
    }
}

TEST_F(Room, PrizeNumbersOutOfRangeAndPrizesNotHeldChangeNothing) {
    open("Machine5");
    e.prefs().set_int(keys::Coins, 9);
    // Prizes run from 1 to 10, so these lie just outside and far outside both ends. Selling and
    // adding are both tried, since either could otherwise write a count under a number that has no
    // prize.
    for (int n : {0, -1, 11, 1000}) {
        shelf().GetBunnyFromShelve(n);
        shelf().AddBunnyToShelve(n);
    }
    shelf().GetBunnyFromShelve(4);  // none held
    EXPECT_EQ(coins(), 9);
    EXPECT_EQ(kitchen(), 0);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(shelf().held(n), 0) << n;
}

TEST_F(Room, AFullToyBalanceKeepsThePrizeInsteadOfLosingIt) {
    open("Machine5");
    e.prefs().set_int(keys::Coins, 99999);
    e.prefs().set_int("M5_Gift2", 1);
    // With no room in the toy balance the sale does not happen at all: the prize stays held and
    // the balance stays where it was.
    shelf().GetBunnyFromShelve(2);
    EXPECT_EQ(shelf().held(2), 1);
    EXPECT_EQ(coins(), 99999);
}

TEST_F(Room, AHeldPrizeIsSoldByATapOnTheOpenShelf) {
    open("ShopScene");
    e.prefs().set_int("M2_Gift1", 1);
    tap(obj("ShelfBtn2"));
    // The shelf needs a moment to open before the prize on it can be tapped. The prize object has
    // the same name as the saved count behind it.
    run(0.8);
    ASSERT_TRUE(obj("ShelfPopUp2").active_self());
    EXPECT_FALSE(obj("FrontCanvas").active_self()) << "the street would cover the shelf";
    tap(obj("M2_Gift1"));
    EXPECT_EQ(e.prefs().get_int("M2_Gift1"), 0);
    EXPECT_EQ(coins(), toys::prize_price(1) - ShelveManager::kSaleCoins);
    tap(obj("ShelfCloseBtn2"));
    run(0.8);
    EXPECT_TRUE(obj("FrontCanvas").active_self());
    EXPECT_TRUE(obj("ShelfBtn3").get_component<BoxCollider2D>()->enabled())
        << "the shelf gives the room's buttons back";
}

// ---------------------------------------------------------------- the start coins

TEST_F(Room, StartCoinsArePaidFromTheToyBalanceRaisedToFiveFirst) {
    struct Case {
        int before, after;
    } cases[] = {{12, 7}, {5, 0}, {4, 0}, {2, 0}, {0, 0}, {-3, 0}, {100, 95}};
    open("Machine2", cases[0].before);
    for (const Case& c : cases) {
        // The first case went in through open, which starts the engine. The others change the
        // balance and load a room, and comparing addresses tells which case this is.
        if (&c != &cases[0]) {
            e.prefs().set_int(keys::Coins, c.before);
            // The second case uses the other machine room and the rest use Machine2, so the
            // payment is seen in both.
            e.load_scene(&c - cases == 1 ? "Machine5" : "Machine2");
            run(3);
        }
        EXPECT_EQ(coins(), c.after) << c.before;
        EXPECT_EQ(obj("GameStartCash").get_component<GameStartCash>()->dropped(), 5) << c.before;
    }
}

TEST_F(Room, PlayCoinsUseTheRoomsOwnPlacesAndStayClearOfTheControls) {
    open("ShopScene", 12);
    run(2);  // the last coin has reached its place
    const auto& cash = *obj("GameStartCash").get_component<GameStartCash>();
    // The shuffled order must be as long as the list of places; a fixed length would miss some
    // places or point past the end.
    EXPECT_EQ(cash._RendomPos.size(), cash._GeneratePos.size()) << "shuffled over the real count";
    std::vector<GameObject*> played = e.find_all_with_tag("dropCoin");
    ASSERT_EQ(played.size(), 5u);
    for (GameObject* c : played) {
        const Vec2 at = c->transform().position().xy();
        bool on_a_place = false;
        // A coin counts as placed when it lies within 0.05 of one of the places, whichever one the
        // shuffle gave it.
        for (const auto& p : cash._GeneratePos)
            on_a_place |= (p->transform().position().xy() - at).length() < 0.05f;
        EXPECT_TRUE(on_a_place);
        for (const char* control : {"ShelfBtn2", "ShelfBtn3", "ShelfBtn4", "ShelfBtn5",
                                    "Lock_Spinner", "Lock_Sparkles"}) {
            const Vec2 d = obj(control).transform().position().xy() - at;
            // The distance is the sideways gap plus the vertical gap, not the straight line: a
            // coin 1 across and 1 up counts as 2 and passes.
            EXPECT_GT(std::abs(d.x) + std::abs(d.y), 1.5f) << control;
        }
    }
    EXPECT_TRUE(obj("ShelfBtn2").get_component<BoxCollider2D>()->enabled())
        << "a room without a gift drop gives the shelf back when the coins have landed";
}

TEST_F(Room, FewerDropPlacesThanCoinsStillDropFiveEachPaid) {
    e.register_scene("SmallRoom", [](Scene& s) {
        ShopManager& shop = toys::toy_coin_bar(s, {.at = {5, 3, 0}});
        // The script keeps just a pointer to the prefab. Being static, the prefab outlives this
        // builder and the scene made from it.
        static const Prefab coin = toys::play_coin();
        auto& cash = s.create("GameStartCash").add_component<GameStartCash>();
        cash._CoinPrefeb = &coin;
        // The coin bar is the parent object of the coin text, so it is reached through the text's
        // transform.
        cash._CoinBar = &shop._CoinText->transform().parent()->game_object();
        // Three places for five coins means that places are used more than once. The places differ
        // in x and share a height of -2, so the height alone shows that each coin reached one.
        for (int i = 0; i < 3; ++i) {
            GameObject& p = s.create("Spot" + std::to_string(i));
            p.transform().set_position({static_cast<float>(i), -2, 0});
            cash._GeneratePos.emplace_back(&p);
        }
    });
    e.prefs().set_int(keys::Coins, 20);
    e.start("SmallRoom");
    run(5);
    EXPECT_EQ(coins(), 15);
    EXPECT_EQ(e.find_all_with_tag("dropCoin").size(), 5u);
    for (GameObject* c : e.find_all_with_tag("dropCoin"))
        EXPECT_FLOAT_EQ(c->transform().position().y, -2);
}

// ---------------------------------------------------------------- the shop front

TEST_F(Room, TreatsComeUpOneAtATimeAndOnlyRealOnes) {
    open("ShopScene");
    BunnyShopScene& front = *obj("BunnyShopFront").get_component<BunnyShopScene>();
    for (int n : {0, -1, 5, 99})
        front.OnClickCandy(n);
    EXPECT_FALSE(front.treat_shown());
    EXPECT_FALSE(obj("BlackScreen").active_self());
    // The second request comes while the first treat is still up and is ignored, so the picture
    // stays that of treat 3.
    front.OnClickCandy(3);
    front.OnClickCandy(1);
    EXPECT_EQ(obj("CandyPicture").get_component<Image>()->sprite, "cotton_candy_3");
    // A double tap must close the treat just as one tap does. The wait that follows covers its way
    // out, after which the street can be scrolled again.
    front.CandyClick();
    front.CandyClick();
    run(2.2);
    EXPECT_FALSE(front.treat_shown());
    EXPECT_FALSE(obj("CottonCandyImg").active_self());
    EXPECT_TRUE(obj("ShopStreet").get_component<ScrollRect>()->enabled());
}

// Opening is not counted: two openings need just one closing. The shop is closed half a second in,
// while part of the opening is still to come, and that part must not switch scrolling back on or
// lock the buttons again.
TEST_F(Room, TheBigShopOpenedTwiceGivesEveryButtonBack) {
    open("ShopScene");
    BunnyShopScene& front = *obj("BunnyShopFront").get_component<BunnyShopScene>();
    front.OpenBigShop();
    front.OpenBigShop();
    run(0.5);
    EXPECT_FALSE(obj("PlayBtn").get_component<Button>()->usable());
    front.CloseBigShop();
    run(3);  // the opening's late step finds the shop closed
    EXPECT_FALSE(obj("BigShop").active_self());
    EXPECT_FALSE(obj("BigShop").get_component<ScrollRect>()->enabled());
    for (const char* name : {"PlayBtn", "BigShopBtn", "Home_Btn"})
        EXPECT_TRUE(obj(name).get_component<Button>()->usable()) << name;
}

TEST_F(Room, TheTicketHouseHandsOutThreeTicketsOnce) {
    open("ShopScene");
    run(4);  // the walk to the ticket house
    AnimationManager& house = *obj("WalkingBunny").get_component<AnimationManager>();
    EXPECT_TRUE(obj("TicketBtn").get_component<Button>()->enabled());
    // The second click comes before the first hand-out has run, so the total would exceed kTickets
    // if both were accepted.
    house.OnClickTickHouse();
    house.OnClickTickHouse();
    run(4);
    EXPECT_EQ(house.tickets_given(), AnimationManager::kTickets);
    EXPECT_FALSE(obj("TicketBtn").get_component<Button>()->enabled());
    EXPECT_TRUE(obj("StandBunny1").get_component<Animator>()->get_bool("TakeTicket"));
}

TEST_F(Room, ThePlayButtonGoesTowardTheBalloonsOrStaysWhenTheyAreMissing) {
    open("ShopScene");
    // The scene number is static and outlives the engine. It is set to 1 here so that a change can
    // be seen, and put back to 1 at the end for the tests that follow.
    LoadingManager::_SceneNumber = 1;
    obj("PlayBtn").get_component<Button>()->click();
    run(0.2);
    // The number is stored even though the scene to load is missing. The shop must also stay
    // usable afterwards, which the treat button stands for.
    EXPECT_EQ(LoadingManager::_SceneNumber, BunnyShopScene::kPlaySceneNumber);
    EXPECT_EQ(e.active_scene().name(), "ShopScene") << "no balloons yet: the shop stays";
    EXPECT_TRUE(obj("Treat1").get_component<Button>()->usable());
    // Once the scene is registered, the same button works in the same room, so the failed attempt
    // has left nothing locked.
    e.register_scene("LoadingScene", [](Scene&) {});
    obj("PlayBtn").get_component<Button>()->click();
    run(0.2);
    EXPECT_EQ(e.active_scene().name(), "LoadingScene");
    LoadingManager::_SceneNumber = 1;
}

}  // namespace
