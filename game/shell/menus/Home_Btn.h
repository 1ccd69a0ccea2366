#pragma once
// Home and retry buttons. Going home from a food round drops the half-made round and the
// kitchen objects that were carried along.

#include "engine/core/engine.h"

namespace game {

class Home_Btn : public engine::Component {
    SNACK_CLASS(Home_Btn)
  public:
    static constexpr double kHomeDelay = 0.2;

    void _Home_Btn_Selection();
    void _Home_Main();
    void Invoke_home();
    void Retry();
    // Moves the food-round bar on by one round, for trying the bar out.
    void Test();

    static void describe(engine::ClassBuilder<Home_Btn>& b) {
        b.method("_Home_Btn_Selection", &Home_Btn::_Home_Btn_Selection)
            .method("_Home_Main", &Home_Btn::_Home_Main)
            .method("Invoke_home", &Home_Btn::Invoke_home)
            .method("Retry", &Home_Btn::Retry)
            .method("Test", &Home_Btn::Test);
    }
};

}  // namespace game
