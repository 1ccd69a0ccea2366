/*
 * Counts nested freezes and acts only at the outermost pair: the first records and switches off,
 * the last restores. Controls are pairs of functions, so colliders and buttons are handled alike.
 */
#include "game/economy/control_freeze.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/ui/button.h"
#include "engine/ui/toolkit_button.h"

namespace game {

bool ControlFreeze::freeze(const std::vector<Control>& controls) {
    // The first call takes the depth from 0 to 1 and records; a second only makes it 2, so it
    // cannot record frozen controls as "off".
    if (depth_++ > 0) return false;
    was_on_.assign(controls.size(), false);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!controls[i].on) continue;
        was_on_[i] = controls[i].on();
        controls[i].set(false);
    }
    return true;
}

bool ControlFreeze::release(const std::vector<Control>& controls) {
    // At depth 0 the test stops before the decrement, so the count cannot go negative. From 2 it
    // drops to 1 and keeps the freeze.
    if (depth_ == 0 || --depth_ > 0) return false;
    for (std::size_t i = 0; i < controls.size() && i < was_on_.size(); ++i)
        if (controls[i].set) controls[i].set(was_on_[i]);
    return true;
}

namespace {

template <class C>
ControlFreeze::Control component_control(C* c) {
    // An empty control keeps its place in the list, so later positions still match.
    if (!c) return {};
    engine::Ref<C> ref = c;
    return {[ref] { return ref && ref->enabled(); },
            [ref](bool on) {
                if (ref) ref->set_enabled(on);
            }};
}

}  // namespace

ControlFreeze::Control collider_control(engine::GameObject* o) {
    if (!o) return {};
    if (auto* box = o->get_component<engine::BoxCollider>()) return component_control(box);
    return component_control(o->get_component<engine::BoxCollider2D>());
}

ControlFreeze::Control button_control(engine::GameObject* o) {
    if (!o) return {};
    if (auto* b = o->get_component<engine::Button>()) return component_control(b);
    return component_control(o->get_component<engine::ToolkitButton>());
}

}  // namespace game
