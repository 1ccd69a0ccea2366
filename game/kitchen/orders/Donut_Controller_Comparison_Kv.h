#pragma once
// The order manager on the kept object "Donut_Controller": records the order drawn in the
// order scene, carries it through the kitchen, and holds the marks and the check pop-up.

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/kitchen/orders/Order_Taking.h"

namespace game {

class Donut_Controller_Comparison_Kv : public engine::Component {
    SNACK_CLASS(Donut_Controller_Comparison_Kv)
  public:
    static inline engine::Ref<Donut_Controller_Comparison_Kv> _inst;

    Order_Taking order_taking;
    float marks_total = 0;
    engine::Ref<engine::GameObject> Small_Pop_Up, Refer_Donut_Pop_Up, Small_Pop_Up_Add_Text,
        Hint_Hand_Item_Order;
    // The check pop-up that holds the items below with their ticks and crosses and the marks;
    // hidden until the burger is checked.
    engine::Ref<engine::GameObject> Compare_Pop_Up;
    // Bun, vegetable, cheese, sauce, capsicum.
    std::array<engine::Ref<engine::SpriteRenderer>, 5> Compare_Pop_Up_Items;
    // Bun, vegetable, cheese, capsicum, sauce (the last two swapped against the items above).
    std::array<engine::Ref<engine::GameObject>, 5> Tick, Cross;
    engine::Ref<engine::TextMesh> No_Text;
    engine::Ref<engine::AudioSource> Timer_s, good, better, best;

    void awake() override;
    // The customer's order (the first of the list; an empty one if the scene gave none).
    const Donut_Creat& order() const;

    static void describe(engine::ClassBuilder<Donut_Controller_Comparison_Kv>& b);
};

}  // namespace game
