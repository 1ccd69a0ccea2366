#pragma once
// Home and continue on a complete pop-up: the run's kept objects go, the order flow ends,
// and the hub or the order phone follows (through the loading panel when there is one).

#include "engine/core/engine.h"

namespace game {

class Btn_Script_For_Complete_Pop_Up : public engine::Component {
    SNACK_CLASS(Btn_Script_For_Complete_Pop_Up)
  public:
    engine::Ref<engine::GameObject> Loading_Panel;  // optional

    void Home_Btn();
    void Continue_Btn();

    static void describe(engine::ClassBuilder<Btn_Script_For_Complete_Pop_Up>& b);

  private:
    void leave_to(const char* scene);
};

}  // namespace game
