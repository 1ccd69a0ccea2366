/*
 * Pressing the card runs one sequence: it switches the achievements button off, lets the panel
 * catch raycasts, disables the closing component of the enlarged order, grows that order to full
 * scale, raises the static flag that ends the idle hint, shows two helper objects and asks for an
 * interstitial. A delayed call then enables the closing component again. Each object is tested
 * before use, so a scene lacking one skips just that step.
 */
#include "game/economy/Reference_Pop_Up_Active.h"

#include "engine/services/services.h"
#include "engine/tween/fluent.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/economy/Wating_for_hint_script.h"
#include "game/services/ad_placements.h"

namespace game {

namespace {

engine::Component* closer(const engine::Ref<engine::GameObject>& reference) {
    return reference ? reference->get_component_by_class("Pop_Scale_Downn") : nullptr;
}

}  // namespace

void Reference_Pop_Up_Active::describe(engine::ClassBuilder<Reference_Pop_Up_Active>& b) {
    b.method("Active_Box_Collider", &Reference_Pop_Up_Active::Active_Box_Collider);
}

void Reference_Pop_Up_Active::on_mouse_down() {
    if (engine::GameObject* a = engine::find("Achievements Button"))
        if (auto* btn = a->get_component<engine::Button>()) btn->set_enabled(false);
    if (engine::GameObject* p = engine::find("RayCast_Panel"))
        if (auto* img = p->get_component<engine::Image>()) img->raycast_target = true;
    // While it grows a tap must not close it again at once.
    if (engine::Component* c = closer(Refer_Donut_Pop_Up)) c->set_enabled(false);
    if (Refer_Donut_Pop_Up)
        engine::tween::scale(Refer_Donut_Pop_Up->transform(), engine::Vec3{1, 1, 1},
                             static_cast<float>(kOpening));
    // The flag is static, so a hint script needs no link to this card: its next update hides the
    // hand and drops any wait.
    Wating_for_hint_script::popup_value = true;
    if (Ray_Cast) Ray_Cast->set_active(true);
    if (Box_Collider) Box_Collider->set_active(true);
    engine::Services::ads().show_interstitial(placements::Referencce);
    // Called by the name registered in describe(). At 1.1 s against 1.0 s of growth, closing
    // becomes possible 0.1 s after the tween ends.
    invoke("Active_Box_Collider", kClosable);
}

void Reference_Pop_Up_Active::Active_Box_Collider() {
    if (engine::Component* c = closer(Refer_Donut_Pop_Up)) c->set_enabled(true);
}

}  // namespace game
