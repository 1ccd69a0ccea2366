#pragma once
// Slides a scrolling list into view when it comes on: it jumps near the top, glides to its
// first height, and a second later to its second height.

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace game {

class Scroll_Item_Move_Verticle : public engine::Component {
    SNACK_CLASS(Scroll_Item_Move_Verticle)
  public:
    static constexpr float kStartY = 14;
    engine::Ref<engine::RectTransform> Container;
    float First_Value = 0;
    float Second_Value = 0;
    float time = 1;  // set in the scene; the glides themselves take a second each

    void on_enable() override;
    void Stop_Anim();

    static void describe(engine::ClassBuilder<Scroll_Item_Move_Verticle>& b) {
        b.field("First_Value", &Scroll_Item_Move_Verticle::First_Value)
            .field("Second_Value", &Scroll_Item_Move_Verticle::Second_Value)
            .field("time", &Scroll_Item_Move_Verticle::time)
            .method("Stop_Anim", &Scroll_Item_Move_Verticle::Stop_Anim);
    }

  private:
    void glide_to(float y);
};

}  // namespace game
