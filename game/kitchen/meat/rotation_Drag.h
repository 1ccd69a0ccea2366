#pragma once
// The crank handle of the crank machine: while pressed it points at the finger, and every
// tick on which it turned fills the bar; holding it still adds nothing. Once full, the
// handle script switches itself off, so completion happens once.

#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace game {

class rotation_Drag : public engine::Component {
    SNACK_CLASS(rotation_Drag)
  public:
    engine::Ref<engine::Image> LoadingBar;
    float LoadingTime = 0.3f;
    std::vector<engine::Ref<engine::GameObject>> Active_Meat;
    engine::Ref<engine::GameObject> Meat_Anim, Loading_Bar_All_Item, Rotate_Indication, Next_Btn,
        Rotate_s, Rotate_s_2;

    void awake() override;
    void update() override;
    void on_mouse_down() override;
    void on_mouse_up() override;

    static void describe(engine::ClassBuilder<rotation_Drag>& b);

  private:
    void complete();

    bool isRotating = false;
    engine::Quat previous_{};
};

}  // namespace game
