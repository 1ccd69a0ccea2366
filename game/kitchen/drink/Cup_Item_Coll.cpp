#include "game/kitchen/drink/Cup_Item_Coll.h"

#include "engine/core/log.h"
#include "engine/tween/fluent.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Cup_Item_Coll::on_trigger_enter_2d(engine::Collider2D& other) {
    if (placed || !station::dropped_on(*this, _Game_Object, other, _Col_Game_Object)) return;
    placed = true;
    if (Placed) {
        // A plop: it falls the last bit into its place and settles with a bounce.
        engine::Transform& t = Placed->transform();
        engine::Vec3 rest = t.local_position();
        t.set_local_position(rest + engine::Vec3{0, Drop_Height, 0});
        Placed->set_active(true);
        engine::tween::local_move(t, rest, 0.35f).ease(engine::Ease::OutBounce);
    }
    station::play(Drop_s.get());
    SNACK_TRACE(name() << " is in the cup");
    // Out of the hand for good: a hidden piece gets no more pointer or trigger calls.
    game_object().set_active(false);
    if (Target && !On_Placed.empty()) Target->send_message(On_Placed);
}

}  // namespace game
