/*
 * Plays the order scene on a hand-built rig. Constructing the fixture resets statics, registers
 * the scenes and starts "Order_Scene", whose builder creates the components and wires them
 * together. Tests then call a script or press its button, run the engine in steps of 1/60 second,
 * and check sprites, saved preferences, GameManager1 and the active scene. The destination scenes
 * have empty builders, so arrival is checked by scene name.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/collider2d.h"
#include "engine/ui/toolkit_button.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/kitchen/orders/Donut_Controller_Comparison_Kv.h"
#include "game/kitchen/orders/Order_Generate_Main_Kv.h"
#include "game/kitchen/orders/Random_Order_Generated.h"
#include "game/shell/menus/MianScene_script.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/fresh_start.h"
#include "game/shell/session/saved_keys.h"

using namespace engine;
using namespace game;

namespace {

// An order scene in miniature: the order maker, the controller, the telephone and boards.
struct OrderScene : ::testing::Test {
    Engine e;
    // These point into the running scene and own nothing. They are null until build runs, and a
    // test that changes scene should finish reading main and its objects first.
    Random_Order_Generated* maker = nullptr;
    Donut_Controller_Comparison_Kv* controller = nullptr;
    Order_Generate_Main_Kv* main = nullptr;
    // Initialised before the constructor body, which matters because starting the scene there runs
    // build, and build reads this list.
    std::vector<std::string> buns{"bun_sesame", "bun_plain", "bun_brioche"};

    OrderScene() {
        // Comes before any scene starts, since state held in statics outlives the Engine of a
        // single test.
        start_statics_fresh();
        e.register_scene("1_Machine_Selection", [](Scene&) {});
        e.register_scene(MianScene_script::Level_To_Load.front(), [](Scene&) {});
        e.register_scene("levelSelection", [](Scene&) {});
        e.register_scene("Order_Scene", [this](Scene& s) { build(s); });
        e.start("Order_Scene");
    }
    SpriteRenderer* board(Scene& s, const char* name) {
        return &s.create(name).add_component<SpriteRenderer>();
    }
    void build(Scene& s) {
        auto& m = s.create("Order Maker").add_component<Random_Order_Generated>();
        m.Burger = board(s, "Burger");
        m.Vegetable = board(s, "Vegetable");
        m.Cheese = board(s, "Cheese");
        m.Souce = board(s, "Souce");
        m.Capsicum = board(s, "Capsicum");
        m.Burger_R = board(s, "Burger_R");
        m.capsicum_p = board(s, "capsicum_p");
        m.Burger_Change = buns;
        m.Vegetable_Change = {"lettuce"};
        m.Cheese_Change = {"cheese_slice", "cheese_melt"};
        m.Souce_Change = {"ketchup", "mustard", "mayo"};
        m.Capsicum_Change = {"capsicum_red", "capsicum_green", "capsicum_yellow"};
        maker = &m;
        GameObject& dc = s.create("Donut_Controller");
        controller = &dc.add_component<Donut_Controller_Comparison_Kv>();
        GameObject& item = s.create("Compare Bun");
        // Only slot 0 is filled, the one the first test expects to show the drawn bun.
        controller->Compare_Pop_Up_Items[0] = &item.add_component<SpriteRenderer>("");
        GameObject& phone = s.create("Telephone");
        phone.add_component<ToolkitButton>();
        GameObject& boards = s.create("Pop_All_Item");
        boards.add_component<BoxCollider2D>();
        GameObject& o = s.create("Order Controller");
        main = &o.add_component<Order_Generate_Main_Kv>();
        main->Donut_Controller = &dc;
        main->Telephone = &phone;
        main->Pop_All_Item = &boards;
        main->indicater = &s.create("indicater");
        main->Loading_Panel = &s.create("Loading_Panel");
        main->Loading_Panel->set_active(false);
    }
    // Runs whole frames. The added 0.5 rounds to the nearest frame, so a product just under a
    // whole number does not lose one: 0.1 gives 6.5, cut to 6 frames, and 3.0 gives 180. Below
    // 1/120 second no frame runs.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i)
            e.frame(1.0 / 60);
    }
};

// Runs no frames of its own: the draw, its copies and the controller's record must all be complete
// once the fixture is constructed.
TEST_F(OrderScene, TheDrawnOrderIsRecordedByItsSpriteNames) {
    const Donut_Creat& o = controller->order();
    EXPECT_NE(std::find(buns.begin(), buns.end(), o.Burger), buns.end());
    EXPECT_EQ(o.Vegetable, "lettuce");  // a one-sprite set always gives that sprite
    EXPECT_EQ(o.Burger, maker->Burger->sprite);
    EXPECT_EQ(maker->Burger_R->sprite, o.Burger);      // copied to the second display
    EXPECT_EQ(maker->capsicum_p->sprite, o.Capsicum);  // and to the third
    EXPECT_EQ(controller->Compare_Pop_Up_Items[0]->sprite, o.Burger);
    EXPECT_EQ(controller->marks_total, 0);
    EXPECT_EQ(Donut_Controller_Comparison_Kv::_inst.get(), controller);
}

// The draw is random, so the count has to make a miss negligible. If the three buns are equally
// likely, one given bun stays away for 60 draws with chance (2/3)^60, about 3 in 100 billion.
TEST_F(OrderScene, EveryBunComesUpOverManyDraws) {
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        // Called directly to draw again without switching the object off and on.
        maker->on_enable();
        seen.insert(maker->Burger->sprite);
    }
    EXPECT_EQ(seen.size(), buns.size());
}

// Follows one delayed sequence by its running time: after 0.1 s the phone is off but CarTo_pop is
// still 0, by 3.1 s the order is taken, and by 3.3 s the scene has changed. Altering a delay in
// the script means moving these checkpoints.
TEST_F(OrderScene, AnsweringThePhoneTakesTheOrderAndHeadsForTheKitchen) {
    auto* collider = main->Pop_All_Item->get_component<BoxCollider2D>();
    EXPECT_FALSE(collider->enabled());  // boards cannot be tapped yet
    main->Telephone_func();
    seconds(0.1);
    EXPECT_FALSE(main->Telephone->get_component<ToolkitButton>()->enabled());  // answered once
    EXPECT_FALSE(main->indicater->active_self());
    EXPECT_EQ(prefs().get_int(keys::CarTo_pop), 0);
    seconds(3.0);
    EXPECT_EQ(prefs().get_int(keys::CarTo_pop), 1);
    EXPECT_EQ(GameManager1::Instance()._G_Order_Mode, 1);
    EXPECT_EQ(GameManager1::Instance()._G_Level_Scene, 0);
    // The boards and their collider belong to the order scene, so they are read before the last
    // wait, which loads another one.
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(main->Donut_Controller->kept());
    seconds(0.2);  // the loading bar, then the machine selection
    EXPECT_EQ(e.active_scene().name(), "1_Machine_Selection");
    EXPECT_TRUE(Donut_Controller_Comparison_Kv::_inst);  // the order travels with the player
}

TEST_F(OrderScene, TheTelephoneAnswersOnlyOnce) {
    auto* button = main->Telephone->get_component<ToolkitButton>();
    // build leaves the phone's button unwired. Pointing it at main's object makes the press itself
    // reach Telephone_func, so the button's own enabled check is part of the test.
    button->target = &main->game_object();
    button->press_message = "Telephone_func";
    button->on_mouse_down();
    seconds(0.1);
    ASSERT_FALSE(button->enabled());
    // No frame runs between the two size readings, so only the second press could change the
    // number of waiting tasks.
    std::size_t waiting = e.scheduler().size();
    button->on_mouse_down();  // a disabled button sends nothing
    EXPECT_EQ(e.scheduler().size(), waiting);
}

TEST_F(OrderScene, LevelButtonStartsTheFirstLevelOrTheMap) {
    // Starts away from 0 so that the reset checked below can be seen.
    level_selection::temp_level_value = 5;
    main->Play_scene();
    seconds(0.1);
    EXPECT_EQ(GameManager1::Instance()._G_Level_Scene, 1);
    EXPECT_EQ(GameManager1::Instance().Level_Text, 1);
    EXPECT_EQ(level_selection::temp_level_value, 0);
    // The hub's level list is there with no hub in sight.
    EXPECT_EQ(e.active_scene().name(), MianScene_script::Level_To_Load.front());
}

TEST_F(OrderScene, HiddenEntrySetsOrderModeWithoutLoading) {
    // The fixture leaves this field unset, so the one test that reads it supplies the object.
    main->LeveL_Mbl = &e.create_object("LeveL_Mbl");
    main->Hidden_Btn_F();
    seconds(0.1);
    EXPECT_EQ(GameManager1::Instance()._G_Order_Mode, 1);
    EXPECT_FALSE(main->LeveL_Mbl->active_self());
    EXPECT_TRUE(main->Donut_Controller->kept());
    // Order mode and the kept controller match the phone's path, but here the scene must stay,
    // which is also why main can still be read above.
    EXPECT_EQ(e.active_scene().name(), "Order_Scene");
}

}  // namespace
