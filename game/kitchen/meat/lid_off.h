#pragma once
// What both machines' lids do when pressed off: the lid on the machine goes, the set-aside
// lid shows, and after a moment the meat on the tray can be picked up. The crank machine
// waits a little longer and adds a praise sound and a voice line.

#include "engine/core/engine.h"

namespace game {

class LidOffButton : public engine::Component {
  public:
    engine::Ref<engine::GameObject> close_cap, open_cap, cap_close_indication, meat_indication;

    // Started by the lid's toolkit button.
    void Cap_Close_Btn_Machine() { start_routine(take_off()); }

  protected:
    explicit LidOffButton(bool crank) : crank_(crank) {}

    template <class T>
    static void describe_lid(engine::ClassBuilder<T>& b) {
        b.method("Cap_Close_Btn_Machine", &T::Cap_Close_Btn_Machine);
    }

  private:
    engine::Routine take_off();
    bool crank_;
};

}  // namespace game
