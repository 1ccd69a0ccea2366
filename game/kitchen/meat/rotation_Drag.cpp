/*
 * Aims the handle at the pointer and turns its movement into bar progress. A press sets
 * isRotating; update then turns the handle, compares the result with previous_ and either adds to
 * the bar or calls complete, which disables the component.
 */
#include "game/kitchen/meat/rotation_Drag.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/interaction/DragCore.h"
#include "game/kitchen/station_steps.h"

namespace game {

void rotation_Drag::awake() {
    previous_ = transform().rotation();
}

void rotation_Drag::on_mouse_down() {
    // After completion the script is disabled, and a late press must not start the animation and
    // sound again.
    if (!enabled()) return;
    isRotating = true;
    station::enable_animator(Meat_Anim.get(), true);
    station::show(Rotate_s.get(), true);
}

void rotation_Drag::on_mouse_up() {
    isRotating = false;
    station::show(Rotate_s.get(), false);
    station::enable_animator(Meat_Anim.get(), false);
}

void rotation_Drag::update() {
    if (!isRotating) return;
    engine::Vec3 pointer;
    if (!DragCore::pointer_world(0, pointer)) return;
    engine::Vec3 d = pointer - transform().position();
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // A pointer exactly on the pivot gives no direction, so the handle keeps its angle.
    if (len > 0) {
        float a = std::atan2(d.y / len, d.x / len);
        // Radians become degrees, less a 45 degree offset: a pointer straight above gives 90 - 45
        // = 45, one to the right gives -45.
        transform().set_euler_angles({0, 0, a * 57.29578f - 45});
    }
    engine::Quat now = transform().rotation();
    // Progress depends on time spent turning, not on the angle covered: at 0.3 a second, an empty
    // bar takes about 3.3 seconds.
    if (!(now == previous_)) {
        for (auto& m : Active_Meat)
            station::show(m.get(), false);
        station::show(Meat_Anim.get(), true);
        station::show(Rotate_Indication.get(), false);
        // A full bar completes on the next tick that turns the handle; a missing bar image
        // completes on the first.
        engine::Image* bar = LoadingBar.get();
        if (bar && bar->fill_amount() < 1)
            bar->set_fill_amount(bar->fill_amount() +
                                 LoadingTime * static_cast<float>(engine::time().delta_time));
        else
            complete();
    }
    previous_ = now;
}

void rotation_Drag::complete() {
    SNACK_TRACE("rotation_Drag: the meat is ground");
    station::show(Loading_Bar_All_Item.get(), false);
    set_enabled(false);
    isRotating = false;
    station::slide_in(Next_Btn.get(), 1.5f);
    station::show(Rotate_s.get(), false);
    station::show(Rotate_s_2.get(), false);
    station::cheer("P_Winning_Star");
    station::cheer("Celebration_s");
}

void rotation_Drag::describe(engine::ClassBuilder<rotation_Drag>& b) {
    using R = rotation_Drag;
    b.field("LoadingTime", &R::LoadingTime)
        .property(
            "isRotating", [](const R& r) { return r.isRotating; }, [](R&, bool) {})
        .property(
            "fill", [](const R& r) { return r.LoadingBar ? r.LoadingBar->fill_amount() : 0.0f; },
            [](R& r, float v) {
                // Setting the fill to 1 doesn't complete by itself; the handle has to turn once
                // more.
                if (r.LoadingBar) r.LoadingBar->set_fill_amount(v);
            })
        .property(
            "angle", [](const R& r) { return r.transform().euler_angles().z; }, [](R&, float) {});
}

}  // namespace game
