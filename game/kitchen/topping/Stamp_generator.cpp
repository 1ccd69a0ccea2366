/*
 * Stamps toppings onto the burger: a press places a copy of the template, the copy follows the
 * pointer while the button is held, and the release decides whether it stays. The placed pieces
 * are kept in order in stamps_List, so undo and a rejected drop both take the newest from its end.
 * The topping table's manager supplies the topping number, and the session flag says whether
 * stamping is open.
 */
#include "game/kitchen/topping/Stamp_generator.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/physics_pointer.h"
#include "engine/render/sprite_renderer.h"
#include "game/kitchen/station_steps.h"
#include "game/kitchen/topping/Burger_Topping_Main.h"
#include "game/shell/session/GameManager1.h"

namespace game {

namespace {
engine::Vec3 pointer_world() {
    engine::Vec2 p;
    engine::Vec3 m = engine::Input::mouse_position();
    // A pointer that maps to no world point gives the origin, so callers always get a usable
    // position.
    if (!engine::PhysicsPointer::world_point({m.x, m.y}, p)) return {};
    return {p.x, p.y, 0};
}
}  // namespace

void Stamp_generator::awake() {
    if (!_inst) _inst = this;
}

void Stamp_generator::on_destroy() {
    if (_inst.get() == this) _inst.reset();
}

void Stamp_generator::on_mouse_down() {
    // Both conditions are needed: this object carries the topping tag, and a topping has been
    // chosen but not yet confirmed with OK.
    if (!game_object().compare_tag("topping") || GameManager1::Instance()._Generate != 1) return;
    place(pointer_world());
}

void Stamp_generator::place(engine::Vec3 at) {
    if (!stampe_object) {
        SNACK_WARN("Stamp_generator: no topping template");
        return;
    }
    engine::GameObject* copy = engine::runtime().instantiate(*stampe_object);
    if (!copy) return;
    // The template may be kept hidden, so the copy is switched on explicitly.
    copy->set_active(true);
    auto& t = copy->transform();
    t.set_position(at);
    t.set_euler_angles({0, 0, 0});

    auto& rnd = engine::random();
    // Without a manager the pose is worked out for topping number 0.
    int count = Burger_Topping_Main::_inst ? Burger_Topping_Main::_inst->Topping_Count : 0;
    // The random sources are handed in as functions, so piece_pose draws only the numbers that a
    // topping needs. A negative flip or rotate in the result means that the piece keeps its plain
    // orientation.
    PiecePose pose = piece_pose(
        count, [&](float lo, float hi) { return rnd.range(lo, hi); },
        [&] { return rnd.range(0, 2); });
    if (!pose.use_template_scale) t.set_local_scale({pose.scale, pose.scale, 1});
    auto* sr = copy->get_component<engine::SpriteRenderer>();
    if (pose.flip >= 0 && sr) sr->flip_x = flip_X[static_cast<std::size_t>(pose.flip)];
    if (pose.rotate >= 0)
        t.set_euler_angles({0, 0, Rotation_value[static_cast<std::size_t>(pose.rotate)]});

    station::slide_in(Ok_Btn.get(), 1);
    station::play(click_s.get());

    // Starts the drag that update carries on. The piece counts as inside until a trigger exit says
    // otherwise, so a plain tap keeps it.
    isMouseDown = true;
    insideToping = true;
    lastObject = copy;
    stamps_List.emplace_back(copy);
    if (All_Burger) t.set_parent(&All_Burger->transform());
    if (sr) {
        sr->mask_interaction = engine::MaskInteraction::visible_outside_mask;
        // The order only grows, so a newer piece is drawn over the older ones even after some have
        // been removed.
        sr->sorting_order = ++count_layer;
    }
    if (Burger_Topping_Main::_inst)
        station::show(Burger_Topping_Main::_inst->Burger_Press_Indication.get(), false);
    praise();
}

// A cheer at the third, sixth and ninth piece, starting over after the eleventh.
void Stamp_generator::praise() {
    // Counts placements, not remaining pieces: removing one does not lower it. After the reset at
    // the eleventh, the fourteenth piece is the next to earn the first cheer.
    ++Par_Count;
    if (Par_Count == 3)
        station::cheer("superb_part");
    else if (Par_Count == 6)
        station::cheer("P_End");
    else if (Par_Count == 9)
        station::cheer("P_Complete");
    else if (Par_Count == 11)
        Par_Count = 0;
}

void Stamp_generator::update() {
    // Moved before the release is tested, so the piece also takes the pointer's position in the
    // frame of the release.
    if (isMouseDown && lastObject) lastObject->transform().set_position(pointer_world());
    if (isMouseDown && engine::Input::get_mouse_button_up(0)) {
        isMouseDown = false;
        // A piece that left the burger is dropped again. It is the last in the list because place
        // appends it at the start of the drag.
        if (!insideToping && !stamps_List.empty()) {
            engine::runtime().destroy(*stamps_List.back());
            stamps_List.pop_back();
        }
        insideToping = true;
    }
}

void Stamp_generator::on_trigger_exit(engine::Collider3D& other) {
    // One exit is enough: coming back over the burger does not raise the flag, which is set again
    // at the release or the next placement.
    if (game_object().compare_tag("topping") && other.game_object().compare_tag("first"))
        insideToping = false;
}

void Stamp_generator::RemoveLastItem() {
    if (stamps_List.empty()) return;
    // An entry whose object is already gone is still taken off the list, and the sound plays as
    // usual.
    if (stamps_List.back()) engine::runtime().destroy(*stamps_List.back());
    stamps_List.pop_back();
    station::play(Dell_s.get());
}

void Stamp_generator::describe(engine::ClassBuilder<Stamp_generator>& b) {
    // The two properties have empty setters, so they can be read by name but writing to them
    // changes nothing.
    b.method("RemoveLastItem", &Stamp_generator::RemoveLastItem)
        .field("isMouseDown", &Stamp_generator::isMouseDown)
        .field("insideToping", &Stamp_generator::insideToping)
        .property(
            "pieces", [](const Stamp_generator& s) { return s.pieces(); },
            [](Stamp_generator&, int) {})
        .property(
            "Par_Count", [](const Stamp_generator& s) { return s.Par_Count; },
            [](Stamp_generator&, int) {});
}

}  // namespace game
