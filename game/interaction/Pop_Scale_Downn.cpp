/*
 * The tap handler starts the half-second shrink and queues Ray_Cast_False by its string name,
 * which must match the one registered in describe. The one-second wait outlasts the shrink, so the
 * blockers stay on until it has ended.
 */
#include "game/interaction/Pop_Scale_Downn.h"

#include "engine/tween/fluent.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

void Pop_Scale_Downn::on_mouse_down() {
    if (engine::GameObject* a = engine::find("Achievements Button"))
        if (auto* b = a->get_component<engine::Button>()) b->set_enabled(true);
    engine::tween::scale(transform(), engine::Vec3{0, 0, 0}, 0.5f);
    invoke("Ray_Cast_False", 1);
}

void Pop_Scale_Downn::Ray_Cast_False() {
    if (Ray_Cast) Ray_Cast->set_active(false);
    if (Box_Collider) Box_Collider->set_active(false);
    if (engine::GameObject* p = engine::find("RayCast_Panel"))
        if (auto* img = p->get_component<engine::Image>()) img->raycast_target = false;
}

}  // namespace game
