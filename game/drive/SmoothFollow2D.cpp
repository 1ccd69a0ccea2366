#include "game/drive/SmoothFollow2D.h"

#include <cmath>

#include "engine/input/input.h"
#include "game/drive/CarController.h"

namespace game {

void SmoothFollow2D::start() {
    isStart = false;
    isGameOver = false;
    engine::Input::set_multi_touch_enabled(true);  // gas and jump at the same time
    CurrentCam = game_object().get_component<engine::Camera>();
    start_routine(find_target());
}

engine::Routine SmoothFollow2D::find_target() {
    co_await engine::end_of_frame();
    if (engine::GameObject* car = engine::runtime().find_with_tag(targetTag)) {
        target = car;
        carController = car->get_component<CarController>();
    }
}

void SmoothFollow2D::late_update() {
    if (!target || isGameOver || !CurrentCam) return;
    engine::Vec3 at = target->transform().position();
    engine::Vec3 cam = transform().position();
    // Where the camera must be for the target to sit at `position` of the view.
    float want_x = at.x + (0.5f - position.x) * CurrentCam->world_width();
    float want_y = at.y + (0.5f - position.y) * CurrentCam->world_height();
    float dt = static_cast<float>(engine::time().delta_time);
    // A zero-length frame (the game paused) moves nothing and leaves the ease where it was.
    if (placed_ && dt <= 0) return;
    float y = placed_ ? cam.y + (want_y - cam.y) * (1 - std::exp(-dt / kVerticalEase)) : want_y;
    placed_ = true;
    transform().set_position({want_x, y, cam.z});
}

}  // namespace game
