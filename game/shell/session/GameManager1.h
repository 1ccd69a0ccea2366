#pragma once
// The session record: flags and counters that carry one cooking round from scene to scene.
// The running engine keeps one, made on first use: it lasts as long as that engine (the
// whole run in the game, one test in the tests), is never saved and never reset as a whole.

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/value.h"

namespace game {

class GameManager1 {
  public:
    // The running engine's session. With no engine running it is an error line and a stand-in
    // that belongs to no engine, so nothing written there reaches a later engine's session.
    static GameManager1& Instance();

    // Where the piece being dragged was when the pointer went down on it (one slot: one
    // piece is dragged at a time).
    engine::Vec3 is_old_position{0, 0, 0};
    int _G_Machine = 0;       // 1 press-button machine, 2 crank handle
    int _G_Eat = 0;           // judges may bite only while 1
    int _Generate = 0;        // 1 while a topping kind is chosen
    int _G_Burger_Scene = 0;  // the round's dishes finished so far
    int _G_Fries_Scene = 0;
    int _G_Juice_Scene = 0;
    int _TotalEarnCoin = 0;                     // what the earned-coin pop-up counts up to
    engine::Ref<engine::GameObject> Tk_2d_Obj;  // the toolkit button pressed last
    int _G_Order_Mode = 0;                      // 1 order flow, 0 level flow
    int _G_Level_Scene = 0;                     // 1 while a numbered level is played
    int level_no = 1;
    int Level_Text = 0;  // 1: show the level banner at the next topping scene

    // The three round flags always go back together (food selection, home, retry).
    void clear_round_flags() { _G_Burger_Scene = _G_Fries_Scene = _G_Juice_Scene = 0; }

    // A field by name, for scenario checks ("expect session level_no == 1").
    std::optional<engine::Value> field(const std::string& name) const;

    GameManager1(const GameManager1&) = delete;
    GameManager1& operator=(const GameManager1&) = delete;

  private:
    struct Holder;  // the engine module that owns the session
    GameManager1() = default;
};

}  // namespace game
