#pragma once
// A seasoning bottle of the spoon scene: dropped on its zone it empties into the bowl and
// switches on the next item. The count of emptied bottles is program-wide and only goes back
// to 0 at the second bottle, so a visit left after one bottle carries that one over.

#include <string>

#include "engine/core/engine.h"

namespace game {

class Bottle_Coll : public engine::Component {
    SNACK_CLASS(Bottle_Coll)
  public:
    static inline int count = 0;

    std::string _Game_Object, _Col_Game_Object;
    engine::Ref<engine::GameObject> Active_Anim, Active_Item, Current_Indication, Next_Indication,
        Next_item_BoxCollider, indication_image, Bowl_coll, bowl, Sound_S;

    void on_mouse_down() override;
    void on_mouse_up() override;
    void on_trigger_enter_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Bottle_Coll>& b) {
        b.field("_Game_Object", &Bottle_Coll::_Game_Object)
            .field("_Col_Game_Object", &Bottle_Coll::_Col_Game_Object)
            .static_field("count", &count);
    }

  private:
    engine::Routine pour(bool match);
};

}  // namespace game
