/*
 * Turns a sideways drag into carriage movement. A press sets check and keeps the joystick's place;
 * while check is set, update moves the joystick with the pointer and steps the carriage towards
 * the side it leans to; the release clears check and puts the joystick back. During the tutorial a
 * press that finds the hand shown sets Phase1, and the release after it moves on to the next step.
 */
#include "game/toys/claw/Drag_Asf.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "game/toys/claw/ClawMachineHandler.h"
#include "game/toys/claw/scene_lookup.h"

namespace game {

using namespace claw;

void Drag_Asf::describe(engine::ClassBuilder<Drag_Asf>& b) {
    b.field("check", &Drag_Asf::check)
        .field("moveAway", &Drag_Asf::moveAway)
        .field("Phase1", &Drag_Asf::Phase1)
        .field("_PlayHndlSnd", &Drag_Asf::_PlayHndlSnd);
}

namespace {
engine::Vec3 pointer_world() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    return cam->screen_to_world_point(engine::Input::mouse_position());
}
}  // namespace

void Drag_Asf::on_mouse_down() {
    ClawMachineHandler* machine = ClawMachineHandler::Instance.get();
    // A press while the machine is busy leaves check false, so update and the release do nothing
    // for it either.
    if (machine && machine->busy()) return;
    start_ = transform().position();
    // Keeps the joystick from jumping under the pointer: pressed at 1.0 with the joystick at 1.2,
    // the offset of 0.2 is added back in update.
    offset_ = start_ - pointer_world();
    check = true;
    if (indicator) indicator->set_active(false);
    if (tutorial_running())
        if (engine::GameObject* hand = named("Indicatore1"); hand && hand->active_self()) {
            hand->set_active(false);
            set_renderer(named("black"), false);
            Phase1 = true;
        }
}

void Drag_Asf::update() {
    if (!check) return;
    engine::Vec3 at = transform().position();
    at.x = std::clamp(pointer_world().x + offset_.x, kMinX, kMaxX);
    transform().set_position(at);
    if (!handMove) return;
    // The drag is clamped in world x, but the lean is judged in local x: from 3.10 to 3.20 the
    // stick stands upright and the carriage rests.
    const float local = transform().local_position().x;
    const float step = 0.01f + static_cast<float>(engine::time().delta_time);
    engine::Vec3 carriage = handMove->transform().position();
    bool moved = false;
    if (local < kMiddle - 0.05f) {
        if (rotate) rotate->transform().set_local_euler_angles({0, 0, kTilt});
        if (carriage.x >= ClawMachineHandler::kLeft) {
            // Stops at the end of the reach: from -0.70 a step of 0.027 gives -0.71, not -0.727.
            carriage.x = std::max(ClawMachineHandler::kLeft, carriage.x - step);
            moved = true;
        }
    } else if (local > kMiddle + 0.05f) {
        if (rotate) rotate->transform().set_local_euler_angles({0, 0, -kTilt});
        if (carriage.x <= ClawMachineHandler::kRight) {
            carriage.x = std::min(ClawMachineHandler::kRight, carriage.x + step);
            moved = true;
        }
    } else if (rotate) {
        rotate->transform().set_local_euler_angles({0, 0, 0});
    }
    if (!moved) return;
    handMove->transform().set_position(carriage);
    if (!playing("ClawMachineLeftRight")) play("ClawMachineLeftRight");
    if (_PlayHndlSnd) one_shot("HandleSnd");
}

void Drag_Asf::on_mouse_up() {
    if (!check) return;
    check = false;
    if (rotate) rotate->transform().set_local_euler_angles({0, 0, 0});
    transform().set_position(start_);
    if (playing("ClawMachineLeftRight")) stop("ClawMachineLeftRight");
    if (!tutorial_running() || !Phase1) return;
    // The tutorial moves on to the grab button.
    Phase1 = false;
    engine::GameObject* black = named("black");
    if (black) black->set_active(true);
    set_renderer(black, true);
    if (engine::GameObject* mask = named("HandleMask1"))
        if (auto* m = mask->get_component<engine::SpriteMask>()) m->set_enabled(true);
    set_shown("HandleIndicator11", true);
    // The joystick's box goes off as the grab button's switch and 3D box go on, so the child has
    // one thing to press next.
    set_box(named("joystick"), false);
    set_button(named("button-1"), true);
    set_box3d(named("button-1"), true);
    set_box(named("handle1"), false);
}

}  // namespace game
