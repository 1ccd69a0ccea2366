#include <gtest/gtest.h>

#include "engine/core/pref_store.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/saved_keys.h"

namespace {

TEST(GameManager1Test, OneLazyInstanceWithItsStartValues) {
    game::GameManager1& gm = game::GameManager1::Instance();
    EXPECT_EQ(&gm, &game::GameManager1::Instance());
    EXPECT_EQ(gm.level_no, 1);
    EXPECT_EQ(gm._G_Machine, 0);
    EXPECT_EQ(gm.is_old_position, (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(gm.Tk_2d_Obj);
    gm._G_Burger_Scene = gm._G_Fries_Scene = gm._G_Juice_Scene = 1;
    gm.clear_round_flags();
    EXPECT_EQ(gm._G_Burger_Scene + gm._G_Fries_Scene + gm._G_Juice_Scene, 0);
    EXPECT_EQ(engine::to_number(*gm.field("level_no")), 1);
    EXPECT_FALSE(gm.field("nope"));
}

TEST(SavedKeysTest, BuiltKeysAndAFreshInstall) {
    EXPECT_EQ(game::keys::car(0), "car0");
    EXPECT_EQ(game::keys::car(9), "car9");
    EXPECT_EQ(game::keys::total_video("Lock_Injection"), "Lock_InjectiontotalVideo");
    engine::MemoryPrefStore fresh;
    for (const char* k :
         {game::keys::Music, game::keys::ClickSound, game::keys::Lock_Level, game::keys::envir})
        EXPECT_EQ(fresh.get_int(k), 0) << k;
}

}  // namespace

#include "app/game_entry.h"
#include "engine/core/engine.h"
#include "engine/ui/toolkit_button.h"

namespace {

TEST(GameManager1Test, ToolkitButtonStoresItselfBeforeItsMessage) {
    engine::Engine e;
    game::register_game(e);
    e.register_scene("Pad", [](engine::Scene&) {});
    e.start("Pad");
    engine::GameObject& b = e.create_object("Topping_Btn");
    auto& tb = b.add_component<engine::ToolkitButton>();
    tb.press_message = "Nope";  // no receiver: a warning line, and the slot is still filled
    tb.target = &b;
    tb.on_mouse_down();
    EXPECT_EQ(game::GameManager1::Instance().Tk_2d_Obj.get(), &b);
}

}  // namespace
