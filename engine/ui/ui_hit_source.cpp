/*
 * Lays out the canvases, builds the draw list and reports each pointer-catching graphic that
 * contains the point. The reported object may be an ancestor of the graphic, chosen by receiver.
 * While a Scan lives, the first hit test does the layout and list work and later ones reuse it.
 */
#include "engine/ui/ui_hit_source.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {
bool only_visuals(const GameObject& o) {
    for (auto& c : o.components()) {
        Component* p = c.get();
        if (dynamic_cast<Visual*>(p) || dynamic_cast<RectTransform*>(p) ||
            dynamic_cast<CanvasScaler*>(p))
            continue;
        return false;
    }
    return true;
}

// Climbs from a decorative graphic to the first ancestor with some other component, stopping
// before the canvas object. If none is found, the graphic's own object takes the hit, so it still
// blocks what lies behind.
GameObject& receiver(Graphic& g, const Canvas& canvas) {
    GameObject& own = g.game_object();
    if (!only_visuals(own)) return own;
    for (Transform* p = own.transform().parent(); p; p = p->parent()) {
        GameObject& o = p->game_object();
        if (&o == &canvas.game_object()) break;
        if (!only_visuals(o)) return o;
    }
    return own;
}
}  // namespace

UiHitSource& UiHitSource::instance() {
    static UiHitSource s;
    return s;
}

UiHitSource::Scan::Scan() {
    ++instance().scans_;
}

UiHitSource::Scan::~Scan() {
    UiHitSource& s = instance();
    // Scans may nest; the list is dropped for rebuilding only when the last one ends.
    if (--s.scans_ == 0) s.built_in_scan_ = false;
}

void UiHitSource::hit_test(Vec2 screen, std::vector<PointerHit>& out) {
    if (!built_in_scan_) {
        UiLayout::layout_all();
        list_.build(false, true);
        // Outside a scan this stays false, so each call builds afresh.
        built_in_scan_ = scans_ > 0;
    }
    for (std::size_t gi = 0; gi < list_.ui.size(); ++gi) {
        const UiDrawGroup& group = list_.ui[gi];
        for (std::size_t i = 0; i < group.graphics.size(); ++i) {
            Graphic* g = group.graphics[i];
            if (!g->raycast_target) continue;
            RectTransform* r = g->rect_transform();
            if (!r || !r->contains_screen_point(screen, false)) continue;
            PointerHit h;
            h.object = &receiver(*g, *group.canvas);
            h.ui = true;
            h.sorting_order = static_cast<int>(gi);  // the draw order is the front order
            // Later graphics in a group are drawn on top, so they get a smaller depth: the third
            // gets -2.
            h.depth = -static_cast<float>(i);
            out.push_back(h);
        }
    }
}

}  // namespace engine
