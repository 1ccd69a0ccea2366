/*
 * Drives the vehicle from pedal input in fixed steps. start() gathers the body, manager and motor,
 * then starts a routine that tests the ground at each frame's end; fixed_update reads that result,
 * eases the motor speed, and updates dust, sound and smoke. The speed measured at the end of one
 * step decides the motor's target in the next. Jumps come from the manager's button and share the
 * ground state.
 */
#include "game/drive/CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "game/drive/GameManager.h"
#include "game/drive/SmoothFollow2D.h"
#include "game/drive/home/DriveSettings.h"
#include "game/shell/session/show.h"

namespace game {

namespace {

constexpr float kGroundRay = 1000;
constexpr float kDustBelow = 4.3f;  // the wheel throws dust while it digs in from slow

// Clamping t keeps a long step from overshooting the target.
float ease_towards(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

void click_sound() {
    engine::GameObject* manager = engine::find("Sound_Manager");
    engine::Component* player = manager ? manager->get_component_by_class("Sound_Effect") : nullptr;
    if (player) engine::call_method(*player, "Click_SoundPlay");
}

}  // namespace

void CarController::awake() {
    if (engine::GameObject* cam = engine::find("Main Camera")) {
        smoothFollow2D = cam->get_component<SmoothFollow2D>();
        engine::Vec3 p = cam->transform().position();
        // Only the depth changes; x and y stay as they were.
        cam->transform().set_position({p.x, p.y, -cameraDistance});
    }
}

void CarController::start() {
    body_ = game_object().get_component<engine::Rigidbody2D>();
    if (body_) {
        body_->set_mass(8);
        body_->set_gravity_scale(3);
        if (centerOfMass) {
            engine::Vec3 c = centerOfMass->transform().local_position();
            body_->set_center_of_mass({c.x, c.y});
        }
    } else {
        engine::log::write(engine::log::Level::error,
                           "CarController: " + game_object().name() + " has no body to drive");
    }
    if (engine::GameObject* gm = engine::runtime().find_with_tag("GameManager"))
        manager_ = gm->get_component<GameManager>();
    if (EngineSoundS) {
        EngineSoundS->volume = DriveSettings::engine_volume();
        if (!EngineSoundS->is_playing()) EngineSoundS->play();
    }
    if (manager_ && manager_->Jump) {
        // The listener holds a Ref and tests it, so a button press after this component is gone
        // does nothing.
        engine::Ref<CarController> self = this;
        manager_->Jump->add_listener([self] {
            if (self) self->CheckJump();
        });
    }
    // Copied before after_start runs, so a torque set there through set_motor_torque is not
    // overwritten.
    if (motorWheel) motorBack = motorWheel->motor();
    if (GameManager::IsEndless) waitPower();
    start_routine(ground_test());
    set_dust(false);
    set_smoke(false);
    if (after_start) after_start(*this);
}

void CarController::waitPower() {
    maxSpeed = isAI ? kAiMaxSpeed : kPlayerMaxSpeed;
    powerTemp = isAI ? kAiPower : kPlayerPower;
}

void CarController::Acceleration() {
    HoriTemp = 1;
    speed = 1;
}

engine::GameObject& CarController::vehicle_root() const {
    engine::Transform* parent = transform().parent();
    return parent ? parent->game_object() : game_object();
}

void CarController::test_ground() {
    if (!body_) return;
    engine::Vec3 at = transform().position();
    // Ignoring the whole vehicle tree keeps the ray from stopping at its own wheels. With
    // groundDistance 2.1, ground 1.5 below counts as contact and ground 2.5 below does not.
    engine::RaycastHit2D hit = engine::Physics2D::get().raycast(
        {at.x, at.y}, {0, -1}, kGroundRay, engine::kDefaultRaycastLayers,
        {.hit_triggers = false, .ignore = &vehicle_root()});
    isGrounded = hit && std::fabs(hit.point.y - at.y) < groundDistance;
}

engine::Routine CarController::ground_test() {
    for (;;) {
        co_await engine::end_of_frame();
        test_ground();
    }
}

void CarController::set_dust(bool on) {
    if (wheelParticle) wheelParticle->emission.enabled = on;
}

void CarController::set_smoke(bool on) {
    if (smoke) smoke->emission.enabled = on;
}

void CarController::fixed_update() {
    float dt = static_cast<float>(engine::time().delta_time);  // the fixed step here
    // Over the limit the target becomes 0, so gas eases the motor down instead of cutting it at
    // once.
    motorPower = speed > maxSpeed ? 0 : powerTemp;
    IsJump = isGrounded;
    // A self-driving vehicle holds full gas. Its measured speed has already set motorPower above;
    // 1 replaces it until the end of this step.
    if (isAI) {
        HoriTemp = 1;
        speed = 1;
    }
    float axis = engine::Input::get_axis("Horizontal");
    // Keyboard and pedal both count, and gas wins when the two disagree.
    bool forward = axis > 0 || HoriTemp > 0;
    bool reverse = !forward && (axis < 0 || HoriTemp < 0);
    float& m = motorBack.motor_speed;
    if (forward) {
        // Forward is a negative motor speed. From rest with power 2500 and a step of 0.02, t is
        // 0.028 and the motor goes to -70. In the air it keeps its last speed.
        if (isGrounded) m = ease_towards(m, -motorPower, dt * 1.4f);
        bool dust = isGrounded && speed < kDustBelow && !isAI;
        if (dust && wheelParticle && particlePosition)
            wheelParticle->transform().set_position(particlePosition->transform().position());
        set_dust(dust);
    } else if (reverse) {
        set_dust(false);
        if (speed < -maxSpeed && isGrounded)
            m = ease_towards(m, 0, dt * 3);
        else if (isGrounded)
            m = ease_towards(m, motorPower, dt * 1.4f);
    } else {
        set_dust(false);
        // Coasting is much gentler: 0.3 * 0.02 takes off 0.6 percent of the motor speed per step.
        if (isGrounded) m = ease_towards(m, 0, dt * decelerationSpeed);
    }
    if (motorWheel) motorWheel->set_motor(motorBack);

    if (EngineSoundS) {
        // Full gas asks for 1 * 3, cut to 2.4; no gas or braking gives the lowest pitch, 1.
        float want = std::clamp(HoriTemp * Multiplyer, minP, maxP);
        EngineSoundS->pitch = ease_towards(EngineSoundS->pitch, want, dt * 5);
    }
    // Off mobile the axis replaces the pedal value each step; on mobile the value stays until
    // something sets it.
    if (!isMobile) HoriTemp = axis;
    if (useSmoke) set_smoke(forward && speed < smokeTargetSpeed);

    if (!GameManager::IsEndless && manager_ && body_ &&
        transform().position().x >= static_cast<float>(manager_->targetDistance)) {
        // From the next step any forward speed is over the limit, so the gas target falls to 0.
        maxSpeed = 0;
        if (wheelParticle) wheelParticle->game_object().set_active(false);
        if (smoke) smoke->game_object().set_active(false);
        if (!isAI) manager_->LevelFinishCheckPoint();
        isAI = false;
    }
    float v = body_ ? body_->velocity().length() : 0;
    // A velocity's length has no sign, so the pedal supplies it: negative while braking, whichever
    // way the body rolls. The reverse limit above relies on this.
    speed = reverse ? -v : v;
}

void CarController::CheckJump() {
    if (!IsJump || isAI || !body_) return;
    click_sound();
    engine::Vec3 up = transform().up();
    // Pushes along the vehicle's own up, so a tilted vehicle jumps at a tilt.
    body_->add_force(engine::Vec2{up.x, up.y} * kJumpImpulse, engine::ForceMode2D::impulse);
    if (manager_ && manager_->Jump) manager_->Jump->interactable = false;
    IsJump = false;
    ++jumps_;
    // JumpLoad is called by name after the pause and makes the button usable again; renaming it
    // means changing this string too.
    invoke("JumpLoad", kJumpPause);
}

void CarController::JumpLoad() {
    if (manager_ && manager_->Jump) manager_->Jump->interactable = true;
}

}  // namespace game
