#include "game/kitchen/drink/Drink_Tap.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/fluent.h"
#include "game/kitchen/station_steps.h"

namespace game {

namespace {
constexpr float kPressedScale = 0.9f;  // the button looks pushed in while held
}

void Drink_Tap::on_mouse_down() {
    engine::tween::kill(transform());
    transform().set_local_scale(rest_scale_);
    if (!Armed || level >= 1) {
        // Nothing to pour into yet: a wobble says "not now" without scolding.
        engine::tween::punch_scale(transform(), engine::Vec3{0.12f, 0.12f, 0}, 0.3f, 6);
        return;
    }
    pouring_ = true;
    transform().set_local_scale(rest_scale_ * kPressedScale);
    station::show(Stream.get(), true);
    station::play(Pour_s.get());
}

void Drink_Tap::on_mouse_up() {
    stop_pouring();
}

void Drink_Tap::update() {
    if (!pouring_) return;
    float step = Fill_Time > 0 ? static_cast<float>(engine::time().delta_time) / Fill_Time : 1;
    level = std::min(1.0f, level + step);
    show_level();
    if (level < 1) return;
    // At the line: the pour stops by itself, whether or not the finger is still down.
    stop_pouring();
    Armed = false;
    SNACK_TRACE("the cup is full");
    if (Target && !On_Full.empty()) Target->send_message(On_Full);
}

void Drink_Tap::stop_pouring() {
    if (!pouring_) return;
    pouring_ = false;
    transform().set_local_scale(rest_scale_);
    station::show(Stream.get(), false);
    station::stop(Pour_s.get());
}

void Drink_Tap::show_level() {
    if (!Drink_Level) return;
    Drink_Level->set_active(level > 0);
    engine::Vec3 s = Drink_Level->transform().local_scale();
    Drink_Level->transform().set_local_scale({s.x, level, s.z});
}

}  // namespace game
