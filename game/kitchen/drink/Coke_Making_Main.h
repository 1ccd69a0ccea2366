#pragma once
// The drink station's manager. It walks the child through the cup one step at a time: pick a
// cup (it hops over to the fountain), hold the button until the cola reaches the line (the cup
// hops back to the counter), drop the ice cubes in, put the lid on, push the straw in. Each
// step switches on only the next thing to touch, shows the hint hand and plays its voice
// line; the end is a cheer, and the dish-finished arrow bounces in. The first one made is
// the scene's.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "game/kitchen/drink/Drink_Tap.h"

namespace game {

class Coke_Making_Main : public engine::Component {
    SNACK_CLASS(Coke_Making_Main)
  public:
    enum Step { pick_cup, fill, ice, lid, straw, done };
    static inline engine::Ref<Coke_Making_Main> _inst;

    std::vector<engine::Ref<engine::GameObject>> Cups;  // to choose from
    engine::Ref<engine::GameObject> Dish;               // the cup being made, hidden until picked
    engine::Ref<engine::GameObject> Cup_Zone;           // where things are dropped into it
    engine::Ref<Drink_Tap> Tap;
    // The things that go in, brought in one after another to the supply spot.
    engine::Ref<engine::GameObject> Ice_Bucket, Lid, Straw_Jar, Straw;
    std::vector<engine::Ref<engine::GameObject>> Ice;  // the cubes, each dropped in on its own
    engine::Ref<engine::GameObject> Cup_Indi, Tap_Indi, Ice_Indi, Lid_Indi, Straw_Indi, Next_Indi;
    engine::Ref<engine::AudioSource> Vo_Pick_A_Cup, Vo_Hold_The_Tap, Vo_Add_Ice, Vo_Put_On_The_Lid,
        Vo_Add_A_Straw, Vo_Yummy_Drink, Vo_Tap_Next;
    engine::Ref<engine::AudioSource> Pick_s;
    engine::Ref<engine::GameObject> Next_Btn;  // waits off to the right

    engine::Vec3 Tap_Spot{};    // the cup under the nozzle
    engine::Vec3 Serve_Spot{};  // the cup on the counter, being finished
    engine::Vec3 Next_Spot{};   // where the arrow stops
    float Supply_X = 0;         // where the ice, the lid and the straws stand
    float Away_X = 12;          // off-screen to the right

    int step = pick_cup;
    int ice_in = 0;
    int cup = -1;  // the cup picked

    void awake() override;
    void start() override;
    void on_destroy() override;

    void Pick_Cup(int which);
    void Drink_Full();
    void Ice_In();
    void Lid_On();
    void Straw_In();

    static void describe(engine::ClassBuilder<Coke_Making_Main>& b);

  private:
    engine::Routine greet();
    engine::Routine to_the_fountain(engine::GameObject& chosen);
    engine::Routine to_the_counter();
    engine::Routine bring_lid();
    engine::Routine bring_straw();
    engine::Routine finish();

    void slide_in(engine::GameObject* o) const;
    void slide_out(engine::GameObject* o) const;
};

}  // namespace game
