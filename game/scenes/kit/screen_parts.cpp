#include "game/scenes/kit/screen_parts.h"

namespace game::parts {

using engine::Vec2;

engine::SpriteRenderer& backdrop(engine::Scene& s, const std::string& sprite, float scale) {
    auto& r = kit::background(s, sprite);
    r.transform().set_local_scale(r.transform().local_scale() * scale);
    return r;
}

engine::RectTransform& layer(engine::Scene& s, const std::string& name, engine::Transform& parent,
                             const std::string& sprite) {
    engine::RectTransform& r = kit::element(s, name, parent, {});
    r.stretch_to_parent();
    if (!sprite.empty()) r.game_object().add_component<engine::Image>(sprite);
    return r;
}

void title(engine::Scene& s, engine::Transform& parent, const std::string& text) {
    kit::image(s, "Title_Ribbon", parent, "title_ribbon", {{0.5f, 1}, {0, -88}, {640, 152}});
    label(s, "Title", parent, text, {{0.5f, 1}, {0, -84}, {560, 90}}, 58);
}

void label(engine::Scene& s, const std::string& name, engine::Transform& parent,
           const std::string& text, kit::Place p, int font_size) {
    kit::Place shadow = p;
    shadow.position += Vec2{3, -3};
    kit::text(s, name + "_Shadow", parent, text, shadow, font_size, {0.35f, 0.18f, 0.06f, 0.8f});
    kit::text(s, name, parent, text, p, font_size, {1, 1, 1, 1});
}

}  // namespace game::parts
