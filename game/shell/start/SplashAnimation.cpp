/*
 * Plays the logo as a chain of tweens in which each step starts the next, either from a tween's
 * completion call or after a short timed wait. start looks up the parts by name and the later
 * steps share those references, skipping a part that was not found. Where two parts move as a
 * pair, only the pink one carries the completion call, so the next step runs once and not twice.
 * Durations are written unscaled and multiplied by kPace when used.
 */
#include "game/shell/start/SplashAnimation.h"

#include "engine/core/log.h"
#include "engine/tween/fluent.h"
#include "engine/ui/image.h"
#include "game/effects/FillUpFast.h"
#include "game/effects/downarrow.h"

namespace game {

using engine::Ease;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;
namespace tween = engine::tween;

namespace {

// A missing object gives an empty reference and a trace line, which is why the helpers below test
// their argument first.
Ref<GameObject> part(const char* name) {
    GameObject* o = engine::find(name);
    if (!o) SNACK_TRACE("splash logo: no object '" << name << "'");
    return o;
}

// A world move to (x, y) that keeps the object's depth.
engine::Tween move_xy(const Ref<GameObject>& o, float x, float y, float seconds) {
    if (!o) return {};
    return tween::move(o, {x, y, o->transform().position().z}, seconds * SplashAnimation::kPace);
}

engine::Tween scale_y(const Ref<GameObject>& o, float y, float seconds) {
    if (!o) return {};
    // Reads the present x and z so that only the height changes.
    Vec3 s = o->transform().local_scale();
    return tween::scale(o, Vec3{s.x, y, s.z}, seconds * SplashAnimation::kPace).ease(Ease::Linear);
}

void show_image(const Ref<GameObject>& o) {
    if (!o) return;
    if (auto* img = o->get_component<engine::Image>()) img->set_enabled(true);
}

void switch_on_fill(const Ref<GameObject>& o) {
    if (!o) return;
    if (auto* f = o->get_component<FillUpFast>()) f->set_enabled(true);
}

}  // namespace

std::function<void()> SplashAnimation::then(void (SplashAnimation::*step)()) {
    // Captures a Ref and not a bare this, since a tween may finish after the script is destroyed
    // and a plain pointer would then dangle.
    return [self = Ref<SplashAnimation>(this), step] {
        if (self) (self.get()->*step)();
    };
}

engine::Routine SplashAnimation::after(double seconds, void (SplashAnimation::*step)()) {
    // The wait is scaled like the tweens, so timed steps stay in proportion when kPace changes:
    // 0.5 becomes 0.21 s.
    co_await engine::wait(seconds * kPace);
    (this->*step)();
}

void SplashAnimation::start() {
    pink_arrow_ = part("Pink-Arrow");
    blue_arrow_ = part("Blue-Arrow");
    pink_angular_ = part("Pink-Angular-Line");
    blue_angular_ = part("Blue-Angular-Line");
    pink_straight_ = part("Pink-Straight-Line");
    blue_straight_ = part("Blue-Straight-Line");
    open_eye_ = part("Open-Eye");
    bram_ = part("Bram");
    glomp_ = part("glomp");
    name_parent_ = part("NameParent");
    // With every part present, the arrows end at 0.84 s, the angular lines are in place at about
    // 1.13 s, the straight lines are stretched at about 1.66 s, the second drop ends at about 2.29
    // s and the name stands at about 2.71 s.
    arrows_in();
}

void SplashAnimation::arrows_in() {
    move_xy(pink_arrow_, -1.55f, 0.01f, 2)
        .ease(Ease::InOutBounce)
        .on_complete(then(&SplashAnimation::show_angular));
    move_xy(blue_arrow_, 1.549f, -0.016f, 2).ease(Ease::InOutBounce);
}

void SplashAnimation::show_angular() {
    show_image(pink_angular_);
    show_image(blue_angular_);
    move_xy(pink_angular_, -1.73f, 0.57f, 0.2f)
        .ease(Ease::Linear)
        .on_complete(then(&SplashAnimation::angular_to_place));
    move_xy(blue_angular_, 1.7f, 0.5f, 0.2f).ease(Ease::Linear);
}

void SplashAnimation::angular_to_place() {
    move_xy(pink_angular_, -1.2f, 0, 0.5f)
        .ease(Ease::Linear)
        .on_complete(then(&SplashAnimation::fill_angular));
    move_xy(blue_angular_, 1.2f, 0, 0.5f).ease(Ease::Linear);
}

void SplashAnimation::fill_angular() {
    switch_on_fill(pink_angular_);
    switch_on_fill(blue_angular_);
    // The fill reports no completion here, so a fixed wait leads on to the next step.
    start_routine(after(0.25, &SplashAnimation::stretch_straight));
}

void SplashAnimation::stretch_straight() {
    scale_y(pink_straight_, 1.5f, 1).on_complete(then(&SplashAnimation::settle_straight));
    scale_y(blue_straight_, 1.5f, 1);
}

void SplashAnimation::settle_straight() {
    // Width and height both go to 1, while each line keeps its own depth scale.
    for (const auto* o : {&pink_straight_, &blue_straight_})
        if (*o)
            tween::scale(*o, Vec3{1, 1, (*o)->transform().local_scale().z}, 0.5f * kPace)
                .ease(Ease::Linear);
    // The face drops twice: the second drop takes it from wherever the first has got to.
    drop_face();
    // The first drop lasts 0.42 s, so this one begins halfway through it.
    start_routine(after(0.5, &SplashAnimation::drop_face));
}

void SplashAnimation::drop_face() {
    if (!FacialParent) {
        SNACK_TRACE("splash logo: no FacialParent");
        return;
    }
    // Needed for the first drop only; the second finds the face already active.
    FacialParent->set_active(true);
    move_xy(FacialParent, 0, -1, 1)
        .ease(Ease::OutBounce)
        .on_complete(then(&SplashAnimation::wake_face_and_name));
}

void SplashAnimation::wake_face_and_name() {
    if (open_eye_) open_eye_->add_component<downarrow>();
    if (glomp_) scale_y(glomp_, 1, 1);
    // bram_ and glomp_ stretch for the same time, so the pulse can wait for bram_ alone before it
    // scales their surroundings.
    if (bram_) scale_y(bram_, 1, 1).on_complete(then(&SplashAnimation::pulse_name));
}

void SplashAnimation::pulse_name() {
    if (!name_parent_) return;
    // Each half of the pulse takes 0.21 s, and the loop count of -1 repeats it without end.
    tween::scale(name_parent_, Vec3{0.9f, 0.9f, name_parent_->transform().local_scale().z},
                 0.5f * kPace)
        .ease(Ease::Linear)
        .loops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
