/*
 * Switches input on and off in two separate ways. One pair of methods walks the objects tagged
 * "btn" and toggles their collider or button; the other scales a named blocker object up or down
 * and toggles its colliders through blocker_box. The blocker is looked up by name at each use, and
 * nothing happens if it isn't found.
 */
#include "game/economy/Deactive_Btn_2.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/ui/button.h"

namespace game {

void Deactive_Btn_2::describe(engine::ClassBuilder<Deactive_Btn_2>& b) {
    using C = Deactive_Btn_2;
    b.method("_Deactive_Btn", &C::_Deactive_Btn)
        .method("_Active_Btn", &C::_Active_Btn)
        .method("Active_Boxcollider_Object", &C::Active_Boxcollider_Object)
        .method("De_Active_BoxCollider_Object", &C::De_Active_BoxCollider_Object)
        .method("False_Box_Coll", &C::False_Box_Coll);
}

namespace {

void switch_tagged(bool on) {
    for (engine::GameObject* o : engine::runtime().find_all_with_tag("btn")) {
        // The box wins when an object has both: its Button is then left as it was.
        if (auto* box = o->get_component<engine::BoxCollider>())
            box->set_enabled(on);
        else if (auto* b = o->get_component<engine::Button>())
            b->set_enabled(on);
    }
}

engine::GameObject* blocker() {
    return engine::runtime().find_any("BoxCollider_Btn_Active_Deactive");
}

void blocker_box(bool on) {
    engine::GameObject* o = blocker();
    if (!o) return;
    // The blocker may carry a 3D box, a 2D box or both, so each is tried independently.
    if (auto* b = o->get_component<engine::BoxCollider>()) b->set_enabled(on);
    if (auto* b = o->get_component<engine::BoxCollider2D>()) b->set_enabled(on);
}

}  // namespace

void Deactive_Btn_2::_Deactive_Btn() {
    switch_tagged(false);
}

void Deactive_Btn_2::_Active_Btn() {
    switch_tagged(true);
}

void Deactive_Btn_2::Active_Boxcollider_Object() {
    engine::GameObject* o = blocker();
    if (!o) return;
    o->transform().set_local_scale({6, 6, 1});
    blocker_box(true);
}

void Deactive_Btn_2::De_Active_BoxCollider_Object() {
    engine::GameObject* o = blocker();
    if (!o) return;
    o->transform().set_local_scale({0, 0, 1});
    // Scaling to zero folds the blocker at once; its colliders are switched off a second later,
    // through the name registered in describe.
    invoke("False_Box_Coll", 1);
}

void Deactive_Btn_2::False_Box_Coll() {
    blocker_box(false);
}

}  // namespace game
