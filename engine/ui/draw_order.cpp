/*
 * Walks the active and the kept scene depth first, gathering sprites, masks and canvas groups,
 * then sorts the sprites and groups by key. One running counter numbers both kinds of key, so
 * equal layers and orders fall back to hierarchy order. Graphics need no sort, since the walk
 * appends them to their group in drawing order.
 */
#include "engine/ui/draw_order.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/sorted_renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {
// The group handed down the walk is an index into groups_ when 0 or more; the negative values mean
// there is no group to add graphics to.
constexpr int kNoCanvas = -1;
constexpr int kHidden = -2;  // under a disabled canvas: nothing there draws
}  // namespace

struct DrawList::Walk {
    DrawList& list;
    bool with_world, with_ui;
    std::uint32_t seq = 0;

    // Picks the group for the canvas's object and everything below it. The hidden state is tested
    // before sorting, so a canvas with its own order still stays hidden under a disabled one.
    int open_group(Canvas& c, int current) {
        if (!c.enabled()) return kHidden;
        if (current == kHidden) return kHidden;
        if (current != kNoCanvas && !c.override_sorting) return current;
        Canvas* root = c.root_canvas();
        // The rank comes from the root's mode, but layer and order from this canvas. An overlay
        // canvas on layer 3 gets 3 + 1048576, which beats a camera canvas as long as layer orders
        // stay well below that step.
        int mode_rank = root->render_mode == RenderMode::screen_space_overlay ? 1 : 0;
        auto group = list.groups_.size();
        list.groups_.push_back(UiDrawGroup{&c, {}});
        // Overlay canvases draw above the others whatever their layers.
        int layer = SortingLayers::order_of(c.sorting_layer) + mode_rank * (1 << 20);
        // The key holds an index, not a pointer, because groups_ may reallocate as later canvases
        // are added.
        list.group_keys_.push_back({layer, c.sorting_order, seq++, group});
        return static_cast<int>(group);
    }

    void visit(GameObject& o, int group) {
        // Returning here drops the whole subtree, while a disabled component further down is
        // skipped alone and the children are still visited.
        if (!o.active_self() || o.destroying()) return;
        // Canvases first: an object's own graphics belong to the canvas on it.
        if (with_ui)
            for (auto& c : o.components())
                if (Visual* v = as_visual(c.get());
                    v && !c->destroying() && v->visual_kind() == VisualKind::canvas)
                    group = open_group(static_cast<Canvas&>(*v), group);
        for (auto& c : o.components()) {
            Visual* v = as_visual(c.get());
            if (!v || c->destroying() || !v->enabled()) continue;
            switch (v->visual_kind()) {
                case VisualKind::renderer:
                    if (with_world) {
                        auto* r = static_cast<SortedRenderer*>(v);
                        if (r->has_content())
                            list.world_keys_.push_back(
                                {r->sorting_layer_order(), r->sorting_order, seq++, r});
                    }
                    break;
                case VisualKind::mask:
                    if (with_world) list.masks.push_back(static_cast<SpriteMask*>(v));
                    break;
                case VisualKind::graphic:
                    if (with_ui && group >= 0)
                        list.groups_[static_cast<std::size_t>(group)].graphics.push_back(
                            static_cast<Graphic*>(v));
                    break;
                case VisualKind::canvas:
                    break;
            }
        }
        // The group is passed by value, so a canvas opened in one child does not affect its
        // siblings.
        for (Transform* ch : o.transform().children())
            visit(ch->game_object(), group);
    }
};

void DrawList::build(bool with_world, bool with_ui) {
    world.clear();
    masks.clear();
    world_keys_.clear();
    group_keys_.clear();
    groups_.clear();
    // ui was not cleared with the other lists, so this exit must empty it or last frame's groups
    // would remain.
    if (!Engine::has_current()) {
        ui.clear();
        return;
    }
    Engine& e = Engine::current();
    Walk walk{*this, with_world, with_ui};
    for (Scene* s : {&e.active_scene(), &e.kept_scene()})
        for (GameObject* r : s->roots())
            walk.visit(*r, kNoCanvas);

    std::sort(world_keys_.begin(), world_keys_.end());
    world.reserve(world_keys_.size());
    for (const auto& k : world_keys_)
        world.push_back(k.item);

    std::sort(group_keys_.begin(), group_keys_.end());
    ui.clear();
    // The index leads back to the group built in the walk, whose graphics are moved out rather
    // than copied.
    for (const auto& k : group_keys_)
        ui.push_back(std::move(groups_[k.item]));
    groups_.clear();
}

}  // namespace engine
