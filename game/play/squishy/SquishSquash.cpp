/*
 * Squash() starts a countdown, and update() turns the time left into a stretch of the resting
 * scale.
 */
#include "game/play/squishy/SquishSquash.h"

#include <cmath>
#include <numbers>

#include "engine/audio/audio_source.h"

namespace game {

void SquishSquash::on_mouse_down() {
    Squash();
}

void SquishSquash::Squash() {
    ++squashes_;
    // Mid-wobble the current scale is distorted, so the resting one is only read when idle.
    if (left_ <= 0) rest_ = transform().local_scale();
    left_ = seconds;
    if (engine::GameObject* snd = engine::find("SquishSnd"))
        if (auto* a = snd->get_component<engine::AudioSource>()) a->play();
}

void SquishSquash::update() {
    if (left_ <= 0) return;
    left_ -= static_cast<float>(engine::time().delta_time);
    if (left_ <= 0 || seconds <= 0) {
        left_ = 0;
        transform().set_local_scale(rest_);
        return;
    }
    // Flat and wide first, then two and a half ever smaller wobbles back to round.
    const float t = 1 - left_ / seconds;
    // With amount 0.3, t = 0 gives 1.3 wide and 0.7 high; t = 0.2 gives 0.76 and 1.24.
    const float k = amount * (1 - t) * std::cos(2 * std::numbers::pi_v<float> * 2.5f * t);
    transform().set_local_scale({rest_.x * (1 + k), rest_.y * (1 - k), rest_.z});
}

}  // namespace game
