/*
 * Turns a world-space burger into a stack of UI images inside a holder. Data flows one way:
 * layers() reads the sprites into Layer records relative to the burger's root, bounds() and fit()
 * measure them, and build() makes one image per record. The order of the vector matters
 * throughout, since it becomes the order in which the images are created and returned.
 */
#include "game/kitchen/check/burger_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace game::burger_picture {

using engine::Vec2;
using engine::Vec3;

namespace {

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty = true;
    // The first box replaces the zero corners instead of being merged with them; otherwise the
    // origin would count as part of the picture.
    void add(Vec2 c, Vec2 half) {
        if (empty) {
            x0 = c.x - half.x, x1 = c.x + half.x, y0 = c.y - half.y, y1 = c.y + half.y;
            empty = false;
            return;
        }
        x0 = std::min(x0, c.x - half.x), x1 = std::max(x1, c.x + half.x);
        y0 = std::min(y0, c.y - half.y), y1 = std::max(y1, c.y + half.y);
    }
    Vec2 centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

// Half the axis-aligned box around a turned rectangle.
Vec2 turned_half(const Layer& l) {
    // The absolute cosine and sine make the sign and quadrant of the turn irrelevant. A 4 by 2
    // rectangle has halves 2 and 1; at 90 degrees they become 1 and 2, at 0 they stay as they are.
    const float a = l.rotation * engine::kDeg2Rad;
    const float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    const float hw = std::fabs(l.size.x) / 2, hh = std::fabs(l.size.y) / 2;
    return {hw * c + hh * s, hw * s + hh * c};
}

Box bounds(const std::vector<Layer>& layers) {
    Box b;
    for (const Layer& l : layers)
        b.add(l.at, turned_half(l));
    return b;
}

}  // namespace

std::vector<Layer> layers(const engine::GameObject& burger) {
    struct Drawn {
        Layer layer;
        int sorting_layer, order;
    };
    std::vector<Drawn> drawn;
    const engine::Transform& root = burger.transform();
    const engine::Quat back = root.rotation().inverse();
    const float root_turn = root.rotation().euler_z();
    // Children come in hierarchy order, which the world keeps among equal sorting.
    for (engine::SpriteRenderer* r : burger.get_components_in_children<engine::SpriteRenderer>()) {
        // Fully transparent sprites are skipped too, so they cannot widen the bounds and shrink
        // the picture.
        if (!r->is_active_and_enabled() || r->sprite.empty() || r->color.a <= 0) continue;
        const engine::SpriteInfo info = engine::Sprites::find(r->sprite);
        const engine::Transform& t = r->transform();
        const Vec2 size = info.world_size();
        // The sprite's centre relative to its pivot, as the world draws it.
        const Vec3 local{(0.5f - info.pivot.x) * size.x * (r->flip_x ? -1.0f : 1.0f),
                         (0.5f - info.pivot.y) * size.y * (r->flip_y ? -1.0f : 1.0f), 0};
        // Undoing the root's rotation expresses the offset along the burger's own axes, so a
        // tilted burger still gives an upright picture. Line up any change here with the rotation
        // below, which takes off the same turn.
        const Vec3 offset = back * (t.transform_point(local) - root.position());
        const Vec3 scale = t.lossy_scale();
        Layer l;
        l.source = r;
        l.at = Vec2{offset.x, offset.y} * kUnitsPerWorldUnit;
        l.size =
            Vec2{std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)} * kUnitsPerWorldUnit;
        l.rotation = t.rotation().euler_z() - root_turn;
        drawn.push_back({l, r->sorting_layer_order(), r->sorting_order});
    }
    // The sort must be stable, because equal sorting values rely on the hierarchy order collected
    // above.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
        if (a.sorting_layer != b.sorting_layer) return a.sorting_layer < b.sorting_layer;
        return a.order < b.order;
    });
    std::vector<Layer> out;
    out.reserve(drawn.size());
    for (const Drawn& d : drawn)
        out.push_back(d.layer);
    return out;
}

float fit(const std::vector<Layer>& layers, Vec2 box) {
    const Box b = bounds(layers);
    const float w = b.x1 - b.x0, h = b.y1 - b.y0;
    // Without layers, or with a flat extent, there is nothing to divide by, so the scale stays 1.
    if (b.empty || w <= 0 || h <= 0) return 1;
    // The tighter side decides: 400 by 200 in a 300 by 300 box gives min(0.75, 1.5, 1.5) = 0.75,
    // while 100 by 100 would give 3 and is held to 1.5.
    return std::min({box.x / w, box.y / h, kMostFit});
}

std::vector<engine::Ref<engine::Image>> build(const engine::GameObject& burger,
                                              engine::GameObject& holder) {
    for (engine::Transform* child : holder.transform().children())
        engine::destroy(&child->game_object());
    const std::vector<Layer> ls = layers(burger);
    auto* holder_rect = holder.get_component<engine::RectTransform>();
    const Vec2 box = holder_rect ? holder_rect->size_delta : Vec2{300, 300};
    const float k = fit(ls, box);
    const Vec2 centre = bounds(ls).centre();
    std::vector<engine::Ref<engine::Image>> out;
    for (const Layer& l : ls) {
        engine::GameObject& o = engine::runtime().create_object(
            "Picture_" + l.source->game_object().name(), &holder.transform());
        auto& rect = o.add_component<engine::RectTransform>();
        // The middle of the bounds is taken off before scaling, so that point lands on anchored
        // position zero whatever the burger's root is.
        rect.anchored_position = (l.at - centre) * k;
        rect.size_delta = l.size * k;
        o.transform().set_local_euler_angles({0, 0, l.rotation});
        auto& img = o.add_component<engine::Image>(l.source->sprite);
        img.color = l.source->color;
        // The picture is for show and must not catch presses meant for the pop-up.
        img.raycast_target = false;
        out.emplace_back(&img);
    }
    return out;
}

}  // namespace game::burger_picture
