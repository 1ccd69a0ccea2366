/*
 * Creates the basic scene objects from plain arguments. The UI helpers build on each other:
 * element places a rectangle, image and text add their component to one, and button adds its own
 * to an image. World sprites go through sprite, which background reuses and then scales.
 */
#include "game/scenes/kit/scene_kit.h"

#include "engine/ui/canvas_scaler.h"

namespace game::kit {

using namespace engine;

Camera& camera(Scene& s, float orthographic_size, Color background) {
    GameObject& o = s.create("Main Camera");
    o.set_tag("MainCamera");
    // Ten units back, so that sprites at z = 0 and the backdrop at z = 5 both lie in front of the
    // camera.
    o.transform().set_position({0, 0, -10});
    auto& c = o.add_component<Camera>();
    c.orthographic_size = orthographic_size;
    c.background = background;
    return c;
}

SpriteRenderer& sprite(Scene& s, const std::string& name, const std::string& sprite_name,
                       Vec3 position, Transform* parent, int sorting_order) {
    GameObject& o = s.create(name, parent);
    if (parent)
        o.transform().set_local_position(position);
    else
        o.transform().set_position(position);
    auto& r = o.add_component<SpriteRenderer>(sprite_name);
    r.sorting_order = sorting_order;
    return r;
}

SpriteRenderer& background(Scene& s, const std::string& sprite_name, float view_height) {
    SpriteRenderer& r = sprite(s, "Background", sprite_name, {0, 0, 5}, nullptr, -100);
    Vec2 size = r.size();
    // Fits the height and scales the width by the same factor: a 1280x720 drawing is 12.8 by 7.2
    // units, so k = 10 / 7.2 = 1.39 and it becomes about 17.8 by 10. A drawing narrower than the
    // view's shape leaves the sides bare. A height of 0 keeps scale 1 and avoids dividing by zero.
    // `view_height` has to be twice the camera's orthographic size.
    float k = size.y > 0 ? view_height / size.y : 1.0f;
    r.transform().set_local_scale({k, k, 1});
    return r;
}

TextMesh& text_mesh(Scene& s, const std::string& name, const std::string& text, Vec3 position,
                    float character_size, Transform* parent) {
    GameObject& o = s.create(name, parent);
    // Without a parent the local position is the world position, so one call serves both cases.
    o.transform().set_local_position(position);
    auto& t = o.add_component<TextMesh>(text);
    t.character_size = character_size;
    return t;
}

Canvas& canvas(Scene& s, const std::string& name, int sorting_order) {
    GameObject& o = s.create(name);
    o.add_component<RectTransform>();
    auto& c = o.add_component<Canvas>();
    c.sorting_order = sorting_order;
    auto& sc = o.add_component<CanvasScaler>();
    sc.reference_resolution = {1280, 720};
    sc.match_width_or_height = 0.5f;
    return c;
}

RectTransform& element(Scene& s, const std::string& name, Transform& parent, Place p) {
    GameObject& o = s.create(name, &parent);
    auto& r = o.add_component<RectTransform>();
    // Both anchors on one point make size_delta the element's real size; with anchors apart it
    // would be added to the parent's span. The central pivot below makes `position` the place of
    // the element's centre.
    r.anchor_min = r.anchor_max = p.anchor;
    r.pivot = {0.5f, 0.5f};
    r.anchored_position = p.position;
    r.size_delta = p.size;
    return r;
}

Image& image(Scene& s, const std::string& name, Transform& parent, const std::string& sprite,
             Place p) {
    RectTransform& r = element(s, name, parent, p);
    return r.game_object().add_component<Image>(sprite);
}

Button& button(Scene& s, const std::string& name, Transform& parent, const std::string& sprite,
               Place p, GameObject* target, const std::string& operation, std::optional<int> arg) {
    Image& img = image(s, name, parent, sprite, p);
    auto& b = img.game_object().add_component<Button>();
    // Without a target or an operation the button is left unbound, and the caller can bind it
    // afterwards.
    if (target && !operation.empty()) b.bind(*target, operation, arg);
    return b;
}

Text& text(Scene& s, const std::string& name, Transform& parent, const std::string& str, Place p,
           int font_size, Color color) {
    RectTransform& r = element(s, name, parent, p);
    auto& t = r.game_object().add_component<Text>(str);
    t.font_size = font_size;
    t.color = color;
    t.alignment = TextAnchor::middle_center;
    // Lets a tap on a caption reach the button under it.
    t.raycast_target = false;
    return t;
}

}  // namespace game::kit
