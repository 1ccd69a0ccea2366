/*
 * Makes the objects that stand in the world and not on a canvas: the camera, the backdrop,
 * sprites, draggable pieces, drop zones, hints and world text. Several makers share placed() for
 * position and scale and add_box() for colliders, then hide the object last if asked. touch()
 * differs in that it adds a press-and-release button to an object that already exists.
 */
#include "game/scenes/kit/world.h"

#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace game::kit {

using namespace engine;

namespace {

// Reads `at` as relative to the parent when there is one, and as a world position otherwise.
GameObject& placed(Scene& s, const std::string& name, Transform* parent, Vec3 at, Vec3 scale) {
    GameObject& o = s.create(name, parent);
    if (parent)
        o.transform().set_local_position(at);
    else
        o.transform().set_position(at);
    if (scale != Vec3{1, 1, 1}) o.transform().set_local_scale(scale);
    return o;
}

}  // namespace

Camera& camera(Scene& s, const CameraDef& d) {
    GameObject& o = s.create("Main Camera");
    o.set_tag("MainCamera");
    // Stands back at z -10, in front of the sprites around z 0 and the backdrop at z 5.
    o.transform().set_position({0, 0, -10});
    auto& c = o.add_component<Camera>();
    c.orthographic_size = d.size;
    c.background = d.background;
    return c;
}

GameObject& background(Scene& s, const BackgroundDef& d) {
    GameObject& o =
        sprite(s, {.name = "Background", .sprite = d.sprite, .at = {0, 0, 5}, .order = -100});
    Vec2 size = part<SpriteRenderer>(o).size();
    // Scales the picture evenly to the view's height: one 5 units high in a view of 10 gets k = 2,
    // times the extra scale. A height of zero skips the division and leaves the extra scale alone.
    // Width is not considered, so a narrow picture may need a larger scale to reach the sides.
    float k = (size.y > 0 ? d.view_height / size.y : 1.0f) * d.scale;
    o.transform().set_local_scale({k, k, 1});
    return o;
}

namespace {

void add_box(GameObject& o, Vec2 size, bool touchable) {
    auto& box = o.add_component<BoxCollider2D>();
    box.set_size(size);
    // The collider is kept but disabled, so a later step can make the object touchable by enabling
    // it.
    if (!touchable) box.set_enabled(false);
}

}  // namespace

GameObject& sprite(Scene& s, const SpriteDef& d) {
    GameObject& o = placed(s, d.name, d.parent, d.at, d.scale);
    o.add_component<SpriteRenderer>(d.sprite).sorting_order = d.order;
    // A zero box means no collider at all, and then `touchable` has no effect.
    if (d.box != Vec2{}) add_box(o, d.box, d.touchable);
    if (!d.shown) o.set_active(false);
    return o;
}

GameObject& piece(Scene& s, const PieceDef& d) {
    GameObject& o = placed(s, d.name, d.parent, d.at, d.scale);
    o.add_component<SpriteRenderer>(d.sprite).sorting_order = d.order;
    // Unlike sprite(), a piece always gets a collider: a zero box becomes 1 by 1.
    add_box(o, d.box == Vec2{} ? Vec2{1, 1} : d.box, d.touchable);
    o.add_component<Rigidbody2D>().set_body_type(RigidbodyType2D::kinematic);
    if (!d.shown) o.set_active(false);
    return o;
}

GameObject& zone(Scene& s, const ZoneDef& d) {
    GameObject& o = placed(s, d.name, d.parent, d.at, {1, 1, 1});
    auto& box = o.add_component<BoxCollider2D>();
    box.set_size(d.size);
    // A trigger reports overlaps without pushing the pieces away.
    box.set_is_trigger(true);
    if (!d.enabled) box.set_enabled(false);
    return o;
}

GameObject& hint(Scene& s, const HintDef& d) {
    GameObject& o = sprite(
        s,
        {.name = d.name, .sprite = "hint_hand", .parent = d.parent, .at = d.at, .order = d.order});
    if (d.bob) {
        AnimationClip bob;
        bob.name = "bob";
        bob.loop = true;
        // The keys hold heights worked out from d.at.y, so moving the hint later does not move its
        // bob.
        bob.add(AnimatedProperty::position_y, {{0, d.at.y}, {0.4f, d.at.y + 0.3f}, {0.8f, d.at.y}});
        o.add_component<Animator>().add_state("bob", bob);
    }
    o.set_active(d.shown);
    return o;
}

GameObject& text_mesh(Scene& s, const TextMeshDef& d) {
    GameObject& o = s.create(d.name, d.parent);
    o.transform().set_local_position(d.at);
    o.add_component<TextMesh>(d.text).character_size = d.size;
    return o;
}

ToolkitButton& touch(GameObject& o, const TouchDef& d) {
    auto& b = o.add_component<ToolkitButton>();
    // Messages go to the touched object itself unless another target is named.
    b.target = d.target ? d.target : &o;
    b.press_message = d.press;
    b.release_message = d.release;
    b.item_number = d.item;
    return b;
}

}  // namespace game::kit
