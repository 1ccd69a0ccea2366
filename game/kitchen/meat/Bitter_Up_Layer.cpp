/*
 * Switches the beater's sorting order between 100 inside the rim's trigger and 300 outside it.
 * Both handlers share one helper, which ignores other pairs of objects.
 */
#include "game/kitchen/meat/Bitter_Up_Layer.h"

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void Bitter_Up_Layer::on_trigger_enter_2d(engine::Collider2D& other) {
    set_order(other, 100);
}

void Bitter_Up_Layer::on_trigger_exit_2d(engine::Collider2D& other) {
    set_order(other, 300);
}

void Bitter_Up_Layer::set_order(const engine::Collider2D& other, int order) {
    if (game_object().name() != "bitter_collider" || other.game_object().name() != "up_Layer")
        return;
    // The beater's drawing: on the head itself or on the beater it belongs to.
    for (engine::Transform* t = &transform(); t; t = t->parent()) {
        // The search climbs from the head through its parents and changes only the nearest sprite
        // it finds.
        if (auto* sprite = t->game_object().get_component<engine::SpriteRenderer>()) {
            sprite->sorting_order = order;
            return;
        }
    }
    SNACK_TRACE("Bitter_Up_Layer: no beater sprite");
}

}  // namespace game
