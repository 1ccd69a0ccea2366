/*
 * Each update moves the object's own image one kStep, up or down as b_start says, and turns round
 * at the limits. The first child's image gets the same step added in both phases.
 */
#include "game/effects/filAmountBothOrigen.h"

#include "engine/ui/image.h"

namespace game {

engine::Image* filAmountBothOrigen::child_image() const {
    if (transform().child_count() == 0) return nullptr;
    return transform().child(0)->game_object().get_component<engine::Image>();
}

void filAmountBothOrigen::on_enable() {
    // b_start is not reset here: if it is still true, the first update finds an empty bar and only
    // flips it back to false.
    for (auto* img : {game_object().get_component<engine::Image>(), child_image()}) {
        if (!img) continue;
        img->set_fill_amount(0);
        img->fill_origin = 0;
    }
}

void filAmountBothOrigen::update() {
    auto* img = game_object().get_component<engine::Image>();
    if (!img) return;
    auto* child = child_image();
    auto grow_child = [child] {
        if (child) child->set_fill_amount(child->fill_amount() + kStep);
    };
    if (!b_start) {
        if (img->fill_amount() < 1) {
            img->set_fill_amount(img->fill_amount() + kStep);
            grow_child();
        } else {
            // A full bar looks the same from either origin, so the swap does not show; the turn
            // uses up this frame without a step.
            img->fill_origin = 1;
            if (child) child->fill_origin = 0;
            b_start = true;
        }
    } else {
        if (img->fill_amount() > 0) {
            img->set_fill_amount(img->fill_amount() - kStep);
            grow_child();
        } else {
            img->fill_origin = 0;
            b_start = false;
        }
    }
}

}  // namespace game
