/*
 * Turns finger movement into spin, lap counts and a timed lock. Each frame update finds the
 * pointer, counts the turn made last, then works out the next one; both steps share
 * glPrFltDeltaRotation, in degrees per frame, positive for clockwise. Using up the laps clears
 * glPlBoolCanRotate, which sends turn into its coasting branch until the routine sets it again.
 */
#include "game/interaction/RotationManager.h"

#include <cmath>

#include "engine/input/input.h"
#include "game/interaction/DragCore.h"

namespace game {

void RotationManager::start() {
    Instance = this;
    glPlBoolCanRotate = true;
    boolCountRotations = true;
    glPrIntCurrentLaps = glPlIntLapsBeforeStopping;
    glPrFloatRotation = 0;
}

void RotationManager::update() {
    if (!_IsRotate) return;
    // Leaving here skips counting and coasting as well as dragging, so the spinner stands still
    // for that frame.
    if (!DragCore::pointer_world(0, cur_pos)) return;
    if (cur_pos.y <= kLowestY) return;
    count_laps();
    turn();
}

void RotationManager::count_laps() {
    if (!boolCountRotations) return;
    if (glPrFltDeltaRotation < 0) return;  // only clockwise turns (and standing still) count
    glPrFloatRotation += glPrFltDeltaRotation;
    if (glPrFloatRotation < 360) return;
    // The remainder is kept for the next lap: 355 + 10 = 365 counts one lap and leaves 5.
    glPrFloatRotation -= 360;
    --glPrIntCurrentLaps;
    if (glPrIntCurrentLaps <= 0) {
        // Only the finger is locked out; the spinner goes on coasting with the last delta.
        glPlBoolCanRotate = false;
        EnableSpinForever(kLockSeconds);
    }
}

void RotationManager::turn() {
    engine::Vec2 centre =
        object_to_be_rotated ? object_to_be_rotated->transform().position().xy() : engine::Vec2{};
    // A press stops the coasting and only records the starting angle, so the spinner does not jump
    // to the finger.
    if (engine::Input::get_mouse_button_down(0) && glPlBoolCanRotate) {
        glPrFltDeltaRotation = 0;
        glPrFltPreviousRotation = finger_angle(cur_pos.xy(), centre);
    } else if (engine::Input::get_mouse_button(0) && glPlBoolCanRotate) {
        glPrFltCurrentRotation = finger_angle(cur_pos.xy(), centre);
        // Takes the short way across the 0/360 seam: a finger going from 5 to 355 degrees has
        // turned 10 clockwise, not 350 back.
        glPrFltDeltaRotation = engine::delta_angle(glPrFltCurrentRotation, glPrFltPreviousRotation);
        // A fast finger loses the excess for good, because the unclamped angle is stored as the
        // previous one: a 30 degree move turns 10 at the default limit, and the other 20 are not
        // caught up.
        if (std::fabs(glPrFltDeltaRotation) > glPlFltDeltaLimit)
            glPrFltDeltaRotation = std::copysign(glPlFltDeltaLimit, glPrFltDeltaRotation);
        glPrFltPreviousRotation = glPrFltCurrentRotation;
        spin(glPrFltDeltaRotation);
    } else {
        spin(glPrFltDeltaRotation);
        // Shrinks the delta by a share of itself, so it fades smoothly: with a reduce of 1 and a
        // 0.02 s frame, 10 becomes 9.8.
        glPrFltDeltaRotation =
            engine::lerp(glPrFltDeltaRotation, 0,
                         glPlFltDeltaReduce * static_cast<float>(engine::time().delta_time));
    }
}

void RotationManager::spin(float degrees) {
    // About -z: a positive turn is clockwise on screen.
    if (object_to_be_rotated) object_to_be_rotated->transform().rotate({0, 0, -degrees});
}

// acos covers only 0 to 180 degrees, so points below the centre are mirrored: straight down gives
// 90, returned as 270. The clamp keeps rounding from pushing the ratio past 1, which would yield
// NaN, and a point on the centre gives 0 instead of a division by zero.
float RotationManager::finger_angle(engine::Vec2 point, engine::Vec2 centre) {
    engine::Vec2 v = point - centre;
    float len = v.length();
    if (len < 1e-15f) return 0;
    float b = std::acos(std::clamp(v.x / len, -1.0f, 1.0f)) * 57.29578f;
    return v.y >= 0 ? b : 360 - b;
}

void RotationManager::zoom_in() {
    if (!object_to_be_rotated) return;
    engine::Transform& t = object_to_be_rotated->transform();
    engine::Vec3 s = t.local_scale();
    // The limit is tested before the step and on x alone, so 1.95 still grows to 2.05.
    if (s.x < 2) t.set_local_scale({s.x + 0.1f, s.y + 0.1f, 1});
}

void RotationManager::zoom_out() {
    if (!object_to_be_rotated) return;
    engine::Transform& t = object_to_be_rotated->transform();
    engine::Vec3 s = t.local_scale();
    if (s.x > 0.5f) t.set_local_scale({s.x - 0.1f, s.y - 0.1f, 1});
}

void RotationManager::EnableSpinForever(int intWaitSeconds) {
    start_routine(spin_forever_after(intWaitSeconds));
}

// Ends the lock and the counting together; with counting off, no further lap can lock the finger
// until start runs again.
engine::Routine RotationManager::spin_forever_after(int seconds) {
    co_await engine::wait(seconds);
    glPlBoolCanRotate = true;
    boolCountRotations = false;
}

void RotationManager::describe(engine::ClassBuilder<RotationManager>& b) {
    using R = RotationManager;
    b.method("zoom_in", &R::zoom_in)
        .method("zoom_out", &R::zoom_out)
        .method("EnableSpinForever", &R::EnableSpinForever)
        .field("glPlFltDeltaLimit", &R::glPlFltDeltaLimit)
        .field("glPlFltDeltaReduce", &R::glPlFltDeltaReduce)
        .field("glPlIntLapsBeforeStopping", &R::glPlIntLapsBeforeStopping)
        .field("_IsRotate", &R::_IsRotate)
        .field("glPrFltDeltaRotation", &R::glPrFltDeltaRotation)
        .field("glPrIntCurrentLaps", &R::glPrIntCurrentLaps)
        .field("glPrFloatRotation", &R::glPrFloatRotation)
        .field("boolCountRotations", &R::boolCountRotations)
        .property(
            "glPlBoolCanRotate", [](const R& r) { return r.get_glPlBoolCanRotate(); },
            [](R& r, bool on) { r.set_glPlBoolCanRotate(on); })
        .property(
            "spinner_angle",
            [](const R& r) {
                return r.object_to_be_rotated
                           ? r.object_to_be_rotated->transform().local_euler_angles().z
                           : 0.0f;
            },
            [](R& r, float a) {
                if (r.object_to_be_rotated)
                    r.object_to_be_rotated->transform().set_local_euler_angles({0, 0, a});
            })
        .property(
            "spinner_scale",
            [](const R& r) {
                // Read-only in effect: the setter below ignores its value.
                return r.object_to_be_rotated ? r.object_to_be_rotated->transform().local_scale().x
                                              : 0.0f;
            },
            [](R&, float) {});
    b.static_value("Instance", [] { return engine::Value{static_cast<bool>(Instance)}; });
}

}  // namespace game
