/*
 * Assembles kitchen station objects from the scene kit's sprite and button makers, adding the
 * colliders, bodies, animation and scripts they need. Pieces carry a solid box and a kinematic
 * body, while zones are bare triggers for them to overlap.
 */
#include "game/scenes/kit/station_parts.h"

#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/shell/menus/Next_Btn.h"

namespace game::parts {

using namespace engine;

GameObject& piece(Scene& s, const std::string& name, const std::string& sprite, Vec3 at, Vec2 box,
                  int order, Transform* parent) {
    GameObject& o = kit::sprite(s, name, sprite, at, parent, order).game_object();
    o.add_component<BoxCollider2D>().set_size(box);
    // Kinematic, so gravity does not pull the piece down while it still takes part in trigger
    // contacts.
    o.add_component<Rigidbody2D>().set_body_type(RigidbodyType2D::kinematic);
    return o;
}

GameObject& zone(Scene& s, const std::string& name, Vec3 at, Vec2 size) {
    GameObject& o = s.create(name);
    o.transform().set_position(at);
    auto& box = o.add_component<BoxCollider2D>();
    box.set_size(size);
    box.set_is_trigger(true);
    return o;
}

GameObject& hint(Scene& s, const std::string& name, Vec3 at, bool shown) {
    GameObject& o = kit::sprite(s, name, "hint_hand", at, nullptr, 40).game_object();
    AnimationClip bob;
    bob.name = "bob";
    bob.loop = true;
    // The keys are built from the starting height: from y = 1 the hand rises to 1.3 at 0.4 and is
    // back at 1 by 0.8. Equal first and last keys let the loop repeat without a jump.
    bob.add(AnimatedProperty::position_y, {{0, at.y}, {0.4f, at.y + 0.3f}, {0.8f, at.y}});
    o.add_component<Animator>().add_state("bob", bob);
    o.set_active(shown);
    return o;
}

AudioSource& source(GameObject& o, const std::string& clip, bool loop) {
    auto& a = o.add_component<AudioSource>();
    a.clip = clip;
    a.loop = loop;
    a.play_on_awake = false;
    return a;
}

RectTransform& next_button(Scene& s, Canvas& canvas, const std::string& scene) {
    Button& b = kit::button(s, "Next_Btn", canvas.transform(), "button_next",
                            {{1, 0}, {260, 110}, {170, 170}});
    GameObject& o = b.game_object();
    o.add_component<Next_Btn>().Scene_Name = scene;
    b.bind(o, "Next_Btn_");
    auto* rect = o.get_component<RectTransform>();
    // Puts the pivot on the right edge. At x 260 and 170 wide, the button spans 90 to 260 beyond
    // the canvas's right edge, wholly out of view.
    rect->pivot = {1, 0.5f};
    return *rect;
}

}  // namespace game::parts
