// The topping table, played through its real scene with the real pointer path: what a tap on
// the burger drops, what is thrown away, delete, the praise cycle, and what each level sets up.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input.h"
#include "engine/media/assets.h"
#include "engine/media/sprite_catalog.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/kitchen/orders/Random_Order_Generated.h"
#include "game/kitchen/orders/ingredients.h"
#include "game/kitchen/topping/Burger_On_Level_Vise.h"
#include "game/kitchen/topping/Burger_Topping_Main.h"
#include "game/kitchen/topping/Stamp_generator.h"
#include "game/kitchen/topping/topping_levels.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/menus/MianScene_script.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/fresh_start.h"
#include "tests/game/finger.h"

using namespace engine;
using namespace game;

namespace {

using game_test::kFrame;

struct Topping : game_test::StationTest {
    Topping() {
        start_statics_fresh();
        e.register_scene("6_Burger_Topping", SceneRegistry::all().at("6_Burger_Topping"));
    }
    void open() {
        e.start("6_Burger_Topping");
        run(0.1);
    }
    Burger_Topping_Main& table() { return *Burger_Topping_Main::_inst; }
    Stamp_generator& stamps() { return *Stamp_generator::_inst; }
    // A finger down on the burger, moved to `to`, and lifted there.
    void press_burger(Vec2 to = {-2.6f, -1.3f}) {
        Vec2 from{-2.6f, -1.3f};
        Input::push(InputEvent::down(px(from)));
        e.frame(kFrame);
        for (int i = 1; i <= 10; ++i) {
            Input::push(InputEvent::move(px(from + (to - from) * (static_cast<float>(i) / 10))));
            e.frame(kFrame);
        }
        Input::push(InputEvent::up(px(to)));
        e.frame(kFrame);
        e.frame(kFrame);
    }
};

TEST_F(Topping, TapsDropOnlyAfterAToppingIsChosenAndOnlyOnTheBurger) {
    open();
    press_burger();
    EXPECT_EQ(stamps().pieces(), 0);

    table().Change_Sprite_Btn(3);
    press_burger();
    ASSERT_EQ(stamps().pieces(), 1);
    GameObject& kept = *stamps().stamps_List.back();
    EXPECT_EQ(kept.get_component<SpriteRenderer>()->sprite, "tomato");
    EXPECT_TRUE(kept.transform().is_child_of(obj("All_Burger_Main_item").transform()));

    // Dragged off the burger before the finger lifts: gone at once; the first one stays.
    press_burger({6, 3});
    EXPECT_EQ(stamps().pieces(), 1);
    EXPECT_EQ(stamps().stamps_List.back().get(), &kept);
    // Moved about on the burger and let go there: it stays, above the earlier one.
    press_burger({-2.2f, -1.0f});
    ASSERT_EQ(stamps().pieces(), 2);
    EXPECT_GT(stamps().stamps_List.back()->get_component<SpriteRenderer>()->sorting_order,
              kept.get_component<SpriteRenderer>()->sorting_order);

    // After OK nothing more is dropped.
    table().Ok_Btn_Topping();
    press_burger();
    EXPECT_EQ(stamps().pieces(), 2);
}

TEST_F(Topping, DeleteTakesTheNewestBackAndIsSilentOnAnEmptyBurger) {
    audio().clips().add("ToppingDelete", 0.05);
    NullAudioBackend* rec = audio().recorder();
    ASSERT_NE(rec, nullptr);
    open();
    rec->take_played();
    stamps().RemoveLastItem();
    run(0.05);
    EXPECT_EQ(stamps().pieces(), 0);
    EXPECT_FALSE(rec->was_played("ToppingDelete"));

    table().Change_Sprite_Btn(1);
    press_burger();
    table().Change_Sprite_Btn(5);
    press_burger();
    ASSERT_EQ(stamps().pieces(), 2);
    stamps().RemoveLastItem();
    run(0.05);
    ASSERT_EQ(stamps().pieces(), 1);
    EXPECT_EQ(stamps().stamps_List.back()->get_component<SpriteRenderer>()->sprite, "cooked_patty");
    EXPECT_TRUE(rec->was_played("ToppingDelete"));
}

// Praise goes off at the third, sixth and ninth piece and starts over after the eleventh.
TEST_F(Topping, PraiseCycleRepeatsEveryElevenPieces) {
    open();
    table().Change_Sprite_Btn(2);
    std::vector<ParticleSystem*> bursts;
    for (const char* name : {"superb_partticle", "End", "complete"})
        bursts.push_back(obj(name).get_component<ParticleSystem>());
    std::set<int> praised;
    Vec2 at{-2.6f, -1.3f};
    for (int n = 1; n <= 17; ++n) {
        for (auto* p : bursts)
            p->stop();
        Input::push(InputEvent::down(px(at)));
        e.frame(kFrame);
        for (auto* p : bursts)
            if (p->is_playing()) praised.insert(n);
        Input::push(InputEvent::up(px(at)));
        e.frame(kFrame);
    }
    EXPECT_EQ(stamps().pieces(), 17);
    EXPECT_EQ(praised, (std::set<int>{3, 6, 9, 14, 17}));
}

TEST_F(Topping, ToppingTwentyClosesThePopUpsTwentyOneLeavesThemAndTheGlows) {
    open();
    table().Vegetable_Grid_Btn();
    ASSERT_TRUE(obj("Vegetable_Grid_0").active_self());
    GameObject& glow = *table().Btn_Glow.front();
    glow.set_active(true);
    table().Change_Sprite_Btn(21);
    EXPECT_TRUE(obj("Vegetable_Grid_0").active_self());
    EXPECT_TRUE(glow.active_self());
    EXPECT_EQ(GameManager1::Instance()._Generate, 1);
    table().Change_Sprite_Btn(20);
    EXPECT_FALSE(obj("Vegetable_Grid_0").active_self());
}

struct LevelCase {
    int level;
    int bun;  // index of the bun shown, -1: the bun grid slides in
    const char* categories;
    std::array<int, 4> variants;  // vegetable, cheese, ketchup, capsicum; -1 none
};

struct ToppingLevel : Topping, ::testing::WithParamInterface<LevelCase> {};

// Each level's bun and category grid, and which variant every ingredient grid opens.
TEST_P(ToppingLevel, SetsUpItsBunAndGrids) {
    const LevelCase& c = GetParam();
    GameManager1::Instance()._G_Level_Scene = 1;
    level_selection::temp_level_value = c.level - 1;
    open();
    run(1.6);
    for (int b = 0; b < 5; ++b)
        EXPECT_EQ(table().Burger_Bottom[static_cast<std::size_t>(b)]->active_self(), b == c.bun);
    float grid_x = obj("Burger_Grid").get_component<RectTransform>()->anchored_position.x;
    EXPECT_EQ(grid_x == 0, c.bun < 0);
    for (const char* cat : {"Full_Topping_Grid", "Without_Meat_Topping_Grid"})
        EXPECT_EQ(obj(cat).active_self(), c.categories && std::string(cat) == c.categories);
    EXPECT_EQ(GameManager1::Instance().level_no, c.level);
    EXPECT_EQ(table().Level_No_Text->text, "Level_No_" + std::to_string(c.level));
    std::string price =
        std::to_string(MianScene_script::level_amount_val[static_cast<std::size_t>(c.level - 1)]);
    EXPECT_EQ(table().Sell_Price_Text->text, price);
    EXPECT_EQ(table().Panel_Next_Btn_Price_Text->text, price);

    const char* grids[] = {"Vegetable", "Cheese", "Ketchup", "Capsicum"};
    for (int g = 0; g < 4; ++g) {
        switch (g) {
            case 0:
                table().Vegetable_Grid_Btn();
                break;
            case 1:
                table().Cheese_Grid_Btn();
                break;
            case 2:
                table().Ketchup_Grid_Btn();
                break;
            default:
                table().Capsicum_Grid_Btn();
                break;
        }
        int want = c.variants[static_cast<std::size_t>(g)];
        for (int v = 0; v < 5; ++v)
            EXPECT_EQ(obj(std::string(grids[g]) + "_Grid_" + std::to_string(v)).active_self(),
                      v == want)
                << grids[g] << " variant " << v;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ToppingLevel,
    ::testing::Values(LevelCase{1, 0, "Without_Meat_Topping_Grid", {1, 1, 1, -1}},
                      LevelCase{2, 1, "Without_Meat_Topping_Grid", {2, 2, 2, -1}},
                      LevelCase{3, 2, "Full_Topping_Grid", {3, 1, 1, 1}},
                      LevelCase{6, -1, nullptr, {3, 2, 2, 2}},
                      LevelCase{8, 1, "Full_Topping_Grid", {4, 2, 2, 2}},
                      LevelCase{12, 3, "Full_Topping_Grid", {0, 0, 0, 0}},
                      LevelCase{16, 4, "Full_Topping_Grid", {0, 0, 0, 0}},
                      LevelCase{18, -1, nullptr, {2, 1, 1, 1}}));

// The selection screen's button goes straight to the table as a numbered level.
TEST_F(Topping, SelectionGoesToTheTableAsALevel) {
    open();
    GameObject& o = e.create_object("Selection");
    o.add_component<Selection_Scene>().Next_Btn_Selction();
    EXPECT_EQ(GameManager1::Instance()._G_Level_Scene, 1);
    run(0.05);
    EXPECT_EQ(e.active_scene().name(), "6_Burger_Topping");
    EXPECT_NE(Burger_Topping_Main::_inst, nullptr);
    // The new tap zone is the scene's, not removed as a second one.
    ASSERT_NE(Stamp_generator::_inst, nullptr);
    EXPECT_TRUE(Stamp_generator::_inst->game_object().active_self());
}

// Every bun button of the table is a bun an order can ask for, and orders ask for no other: the
// order scene draws from the buns the grid shows, so each button can match an order.
TEST_F(Topping, EveryOfferedBunIsOneAnOrderCanAskFor) {
    open();
    std::vector<std::string> offered;
    for (int i = 1; GameObject* b = e.find_any("Bun_Btn_" + std::to_string(i)); ++i)
        offered.push_back(b->get_component<Image>()->sprite);
    EXPECT_EQ(offered.size(), 5u);
    EXPECT_EQ(offered, ingredients::buns());

    e.register_scene("Order_Scene", SceneRegistry::all().at("Order_Scene"));
    e.load_scene("Order_Scene");
    run(0.1);
    ASSERT_TRUE(Random_Order_Generated::_inst);
    EXPECT_EQ(Random_Order_Generated::_inst->Burger_Change, offered);
}

// Every topping of a pop-up stands in the panel's field below its title band, whether the
// pop-up offers one, two or three, and none touches the next. In the panel's own units
// (assets/sprites/panel.svg, 100 px a unit, centred): the band ends 1.02 above the centre and
// the panel 1.7 below it.
TEST_F(Topping, PopUpToppingsStandBelowTheTitleBand) {
    // The tests define no art, so a topping's height is read from its drawing (100 px a unit).
    auto drawn_height = [](const std::string& sprite) {
        std::ifstream in(std::filesystem::path(assets_dir()) / "sprites" / (sprite + ".svg"));
        std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::optional<Vec2> size = svg_declared_size(svg);
        EXPECT_TRUE(size) << sprite;
        return size ? size->y / 100 : 0.0f;
    };
    open();
    ASSERT_FALSE(table().All_Pop_Ups.empty());
    for (const auto& pop : table().All_Pop_Ups) {
        Transform& panel = pop->transform();
        SCOPED_TRACE(pop->name());
        ASSERT_GT(panel.child_count(), 0);
        float above = 1.02f;
        for (int i = 0; i < panel.child_count(); ++i) {
            Transform& parent = *panel.child(i);
            Transform& button = *parent.child(0);
            float half =
                drawn_height(button.game_object().get_component<SpriteRenderer>()->sprite) *
                button.local_scale().y / 2;
            float y = parent.local_position().y + button.local_position().y;
            // A quarter of a world unit between targets, at the panel's resting scale.
            float gap = i == 0 ? 0 : 0.25f / panel.local_scale().y;
            EXPECT_LE(y + half, above - gap) << "topping " << i + 1;
            EXPECT_GE(y - half, -1.7f) << "topping " << i + 1;
            above = y - half;
        }
    }
}

// The grid variant table in full for the vegetables, and the capsicum gap of the first two.
TEST(ToppingLevels, VariantTable) {
    using topping_levels::Grid;
    const int vegetable[] = {1, 2, 3, 4, 0, 3, 2, 4, 0, 2, 3, 0, 2, 3, 0, 0, 3, 2, 3, 0};
    for (int level = 1; level <= 20; ++level) {
        EXPECT_EQ(topping_levels::variant(Grid::vegetable, level), vegetable[level - 1]) << level;
        EXPECT_EQ(topping_levels::variant(Grid::capsicum, level) < 0, level <= 2) << level;
        EXPECT_EQ(topping_levels::preset_bun(level).has_value(),
                  level != 6 && level != 18 && level != 20)
            << level;
    }
}

// The size of a new piece by topping, at both ends of each random range.
TEST(ToppingPieces, SizeMirrorAndTurnByTopping) {
    struct Case {
        int count;
        float low, high;
        bool flips, turns;
    };
    const Case cases[] = {{1, 0.75f, 1, false, false},   {3, 0.5f, 0.65f, false, false},
                          {5, 0.5f, 0.5f, false, false}, {7, 0.7f, 0.9f, false, false},
                          {9, 0.5f, 0.5f, true, false},  {12, 0.25f, 0.5f, false, false},
                          {17, 0.4f, 0.4f, false, true}, {20, 1, 1, false, false},
                          {21, 1, 1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        auto lo = piece_pose(
            c.count, [](float a, float) { return a; }, [] { return 1; });
        auto hi = piece_pose(
            c.count, [](float, float b) { return b; }, [] { return 0; });
        EXPECT_FLOAT_EQ(lo.scale, c.low);
        EXPECT_FLOAT_EQ(hi.scale, c.high);
        EXPECT_EQ(lo.flip, c.flips ? 1 : -1);
        EXPECT_EQ(lo.rotate, c.turns ? 1 : -1);
    }
    EXPECT_TRUE(piece_pose(
                    0, [](float a, float) { return a; }, [] { return 0; })
                    .use_template_scale);
}

}  // namespace
