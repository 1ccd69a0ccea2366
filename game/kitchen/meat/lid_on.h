#pragma once
// What both machines' set-aside lids do when pressed: the lid goes back on the machine and
// the machine's own control (the crank or the push button) comes on, with its bar.

#include "engine/core/engine.h"

namespace game {

class LidOnButton : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Close_Cap, Open_Cap, Cap_Open_Indi;

    // Started by the set-aside lid's toolkit button.
    void Cap_Open_btnn() { start_routine(put_on()); }

  protected:
    // The machine's own control comes on.
    virtual void ready_machine() = 0;

    template <class T>
    static void describe_lid(engine::ClassBuilder<T>& b) {
        b.method("Cap_Open_btnn", &T::Cap_Open_btnn);
    }

  private:
    engine::Routine put_on();
};

}  // namespace game
