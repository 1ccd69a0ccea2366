/*
 * Each enabling tweens the object from wherever it stands; disabling kills that tween.
 */
#include "game/play/squishy/MoveTween.h"

#include "engine/tween/fluent.h"

namespace game {

void MoveTween::on_enable() {
    engine::tween::move(transform(), to, time).ease(ease);
}

void MoveTween::on_disable() {
    engine::tween::kill(transform());
}

}  // namespace game
