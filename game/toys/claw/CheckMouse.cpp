/*
 * Turns a held mouse button into carriage movement: each frame it looks for a handle under the
 * pointer, shifts the carriage one step and has the claw machine tilt the stick. Nothing moves
 * while the machine is busy.
 */
#include "game/toys/claw/CheckMouse.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "game/toys/claw/ClawMachineHandler.h"

namespace game {

void CheckMouse::on_mouse_up() {
    Mouse_Down = false;
    if (ClawMachineHandler* machine = ClawMachineHandler::Instance.get())
        machine->OnReleaseHandle();
}

void CheckMouse::update() {
    if (!Mouse_Down) return;
    ClawMachineHandler* machine = ClawMachineHandler::Instance.get();
    engine::Camera* cam = engine::Camera::main();
    if (!machine || !cam || machine->busy()) return;
    engine::GameObject* carriage = machine->_ClawArm.get();
    if (!carriage) return;
    const engine::Vec2 at = cam->screen_to_world_point(engine::Input::mouse_position()).xy();
    engine::Vec3 p = carriage->transform().position();
    // The handle is recognised by what lies under the pointer, not by this object, so sliding onto
    // the other handle while holding reverses the movement.
    for (engine::Collider2D* hit : engine::Physics2D::get().overlap_point_all(at)) {
        const std::string& n = hit->game_object().name();
        if (n == "handle1") {
            // From 0.01 short of kRight, a step of 0.04 ends exactly on kRight. At the stop the
            // stick still tilts.
            if (p.x < ClawMachineHandler::kRight)
                p.x = std::min(ClawMachineHandler::kRight, p.x + kStep);
            machine->OnClickBtnRight();
            break;
        }
        if (n == "handle2") {
            if (p.x > ClawMachineHandler::kLeft)
                p.x = std::max(ClawMachineHandler::kLeft, p.x - kStep);
            machine->OnClickBtnLeft();
            break;
        }
    }
    carriage->transform().set_position(p);
}

}  // namespace game
