/*
 * Empties the object's image on enable, then adds kStep per update, about 20 frames to full;
 * without an image it does nothing.
 */
#include "game/effects/FillUpFast.h"

#include "engine/ui/image.h"

namespace game {

void FillUpFast::on_enable() {
    if (auto* img = game_object().get_component<engine::Image>()) img->set_fill_amount(0);
}

void FillUpFast::update() {
    auto* img = game_object().get_component<engine::Image>();
    if (img && img->fill_amount() < 1) img->set_fill_amount(img->fill_amount() + kStep);
}

}  // namespace game
