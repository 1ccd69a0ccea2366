#pragma once
// The delivery vehicle: a body on two wheel joints, the back one driven by a motor. Gas eases
// the motor towards full power, the brake towards full reverse, no input lets it coast to a
// stop; only a wheel on the ground is driven, so the vehicle can neither speed up nor turn
// round in the air. A jump pushes the body up, but only from the ground. The engine's hum
// rises with the gas, dust flies off the wheel while it digs in, and at the route's target
// the motor stops and the run hears of the finish.

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"

namespace game {

class GameManager;
class SmoothFollow2D;

class CarController : public engine::Component {
    SNACK_CLASS(CarController)
  public:
    // The two power profiles: the child's vehicle and one that drives by itself.
    static constexpr float kPlayerMaxSpeed = 30, kPlayerPower = 2500;
    static constexpr float kAiMaxSpeed = 23, kAiPower = 2300;
    static constexpr float kJumpImpulse = 150;
    static constexpr double kJumpPause = 1.5;

    bool isAI = false;
    engine::Ref<engine::GameObject> centerOfMass;
    engine::Ref<engine::WheelJoint2D> motorWheel;
    float speed = 0;
    bool isGrounded = false;
    float groundDistance = 2.1f;
    float motorPower = 1400;
    float decelerationSpeed = 0.3f;
    float maxSpeed = 14;
    engine::Ref<engine::AudioSource> EngineSoundS;
    bool isMobile = true;
    engine::Ref<engine::ParticleSystem> wheelParticle;
    engine::Ref<engine::GameObject> particlePosition;
    bool useSmoke = false;
    engine::Ref<engine::ParticleSystem> smoke;
    float smokeTargetSpeed = 17;
    float cameraDistance = 15;
    engine::Ref<SmoothFollow2D> smoothFollow2D;
    bool IsJump = true;
    float Multiplyer = 3, minP = 1, maxP = 2.4f;
    float HoriTemp = 0;  // pedal input: 1 gas, -1 brake, 0 none
    // Called once at the end of start(), after the vehicle's own start-up values are set:
    // the garage's upgrades go on here, so nothing of the start-up overwrites them.
    std::function<void(CarController&)> after_start;

    void awake() override;
    void start() override;
    void fixed_update() override;

    void waitPower();
    void Acceleration();
    void CheckJump();
    void JumpLoad();

    engine::JointMotor2D motor() const { return motorBack; }
    // The motor's strength and its top turn (the target that gas eases towards), for the
    // garage's engine upgrade.
    void set_motor_torque(float torque) { motorBack.max_motor_torque = torque; }
    float power() const { return powerTemp; }
    void set_power(float p) { powerTemp = p; }
    float engine_volume() const { return EngineSoundS ? EngineSoundS->volume : 0; }
    engine::Rigidbody2D* body() const { return body_.get(); }
    int jumps() const { return jumps_; }
    // The ground test: a ray straight down from the body that passes over the vehicle's own
    // wheels, body and triggers (it runs by itself at the end of every frame).
    void test_ground();

    static void describe(engine::ClassBuilder<CarController>& b) {
        b.method("waitPower", &CarController::waitPower)
            .method("Acceleration", &CarController::Acceleration)
            .method("CheckJump", &CarController::CheckJump)
            .method("JumpLoad", &CarController::JumpLoad)
            .field("isAI", &CarController::isAI)
            .field("speed", &CarController::speed)
            .field("isGrounded", &CarController::isGrounded)
            .field("groundDistance", &CarController::groundDistance)
            .field("motorPower", &CarController::motorPower)
            .field("decelerationSpeed", &CarController::decelerationSpeed)
            .field("maxSpeed", &CarController::maxSpeed)
            .field("isMobile", &CarController::isMobile)
            .field("useSmoke", &CarController::useSmoke)
            .field("IsJump", &CarController::IsJump)
            .field("HoriTemp", &CarController::HoriTemp)
            .field("jumps", &CarController::jumps_)
            .field("powerTemp", &CarController::powerTemp)
            .property(
                "motorTorque", [](const CarController& c) { return c.motorBack.max_motor_torque; },
                [](CarController& c, float v) { c.motorBack.max_motor_torque = v; })
            .property(
                "engineVolume", [](const CarController& c) { return c.engine_volume(); },
                [](CarController& c, float v) {
                    if (c.EngineSoundS) c.EngineSoundS->volume = v;
                })
            .property(
                "motorSpeed", [](const CarController& c) { return c.motorBack.motor_speed; },
                [](CarController& c, float v) { c.motorBack.motor_speed = v; });
    }

  private:
    engine::Routine ground_test();
    void set_dust(bool on);
    void set_smoke(bool on);
    // The vehicle's whole tree: the copy of the template the body is the first child of.
    engine::GameObject& vehicle_root() const;

    engine::JointMotor2D motorBack;
    float powerTemp = 0;
    int jumps_ = 0;  // jumps made, for checking when one may be made
    engine::Ref<engine::Rigidbody2D> body_;
    engine::Ref<GameManager> manager_;
};

}  // namespace game
