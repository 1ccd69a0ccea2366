/*
 * Derives sizes and positions from the chain of parent rects and keeps each transform in step with
 * its anchored position. Sizes are computed on demand by climbing the parents, while positions are
 * written by sync, which has to run from the top down before world corners mean anything. The
 * rectangle and pointer queries therefore lay out first, unless a pointer caller says that is
 * already done.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"

namespace engine {

void RectTransform::describe(ClassBuilder<RectTransform>& b) {
    using R = RectTransform;
    b.property(
         "anchored_x", [](const R& r) { return r.anchored_position.x; },
         [](R& r, float v) { r.anchored_position.x = v; })
        .property(
            "anchored_y", [](const R& r) { return r.anchored_position.y; },
            [](R& r, float v) { r.anchored_position.y = v; })
        .property(
            "width", [](const R& r) { return r.size_delta.x; },
            [](R& r, float v) { r.size_delta.x = v; })
        .property(
            "height", [](const R& r) { return r.size_delta.y; },
            [](R& r, float v) { r.size_delta.y = v; });
}

// Looks at the direct parent only: a plain object in between ends the chain, and the element below
// it is laid out as a root.
RectTransform* RectTransform::parent_rect() const {
    Transform* p = transform().parent();
    return p ? p->game_object().get_component<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    return game_object().get_component_in_parent<Canvas>();
}

Vec2 RectTransform::size() const {
    const RectTransform* p = parent_rect();
    if (!p) return size_delta;
    Vec2 ps = p->size();
    return {ps.x * (anchor_max.x - anchor_min.x) + size_delta.x,
            ps.y * (anchor_max.y - anchor_min.y) + size_delta.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return Rect{-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// The point, relative to the parent's pivot, from which anchored_position is measured. With
// anchors 0 and 1, pivot 0.25 and a parent 800 wide with pivot 0.5, x is (0.25 - 0.5) * 800 =
// -200.
Vec2 RectTransform::anchor_reference(const RectTransform* parent) const {
    Vec2 ps = parent->size();
    Vec2 a{anchor_min.x + (anchor_max.x - anchor_min.x) * pivot.x,
           anchor_min.y + (anchor_max.y - anchor_min.y) * pivot.y};
    return {(a.x - parent->pivot.x) * ps.x, (a.y - parent->pivot.y) * ps.y};
}

// Settles which side moved since the last sync, the anchored position or the transform, and brings
// the other into line.
void RectTransform::sync(const RectTransform* parent) {
    Vec3 lp = transform().local_position();
    if (!parent) {  // a root: its transform is where the scene put it
        anchored_position = lp.xy();
        return;
    }
    Vec2 ref = anchor_reference(parent);
    // The transform wins only if it alone changed. On the first sync, or when both changed, the
    // anchored position wins and the transform is overwritten below.
    if (synced_ && anchored_position == synced_anchored_ && !(lp == synced_local_))
        anchored_position = lp.xy() - ref;  // moved through its transform
    // Depth is not part of the layout, so the transform's own z is kept.
    Vec3 want{ref.x + anchored_position.x, ref.y + anchored_position.y, lp.z};
    if (!(want == lp)) transform().set_local_position(want);
    synced_ = true;
    synced_anchored_ = anchored_position;
    synced_local_ = want;
}

void RectTransform::layout_self() {
    if (const RectTransform* p = parent_rect()) {
        sync(p);
        return;
    }
    Canvas* c = game_object().get_component<Canvas>();
    if (c && c->is_root())
        c->place_root();
    else
        sync(nullptr);
}

// The chain is gathered from this element upwards and laid out in reverse, so that each parent is
// in place before its children.
void RectTransform::layout() {
    std::vector<RectTransform*> chain;
    for (RectTransform* r = this; r; r = r->parent_rect())
        chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->layout_self();
}

// rect() is relative to the pivot, which is the transform's origin, so its corners can go straight
// through transform_point.
void RectTransform::world_corners(Vec3 out[4]) const {
    Rect r = rect();
    const Vec2 local[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    for (int i = 0; i < 4; ++i)
        out[i] = transform().transform_point(local[i]);
}

Rect RectTransform::canvas_rect() {
    layout();
    Vec3 w[4];
    world_corners(w);
    Canvas* c = canvas();
    RectTransform* root = c ? c->root_canvas()->rect_transform() : nullptr;
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) {
        if (!root) {
            p[i] = w[i].xy();
            continue;
        }
        // Root space is measured from the root's pivot, so its bottom left corner is subtracted:
        // in an 800 wide root with pivot 0.5, a local x of 0 becomes 400.
        Vec2 l = root->transform().inverse_transform_point(w[i]).xy();
        Rect rr = root->rect();
        p[i] = {l.x - rr.x, l.y - rr.y};
    }
    return bounding_rect(p, 4);
}

Rect RectTransform::screen_rect() {
    layout();
    Vec3 w[4];
    world_corners(w);
    Canvas* c = canvas();
    Vec2 p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = c ? c->world_to_screen(w[i]) : w[i].xy();
    // For a turned element this box is larger than the element itself; contains_screen_point tests
    // the true shape.
    return bounding_rect(p, 4);
}

bool RectTransform::screen_to_local(Vec2 screen, Vec2& local, bool lay_out) {
    if (lay_out) layout();
    Vec3 s = transform().lossy_scale();
    // A zero scale on x or y cannot be inverted; local is then left untouched.
    if (s.x == 0 || s.y == 0) return false;
    Canvas* c = canvas();
    Vec3 w = c ? c->screen_to_world(screen) : Vec3{screen};
    local = transform().inverse_transform_point(w).xy();
    return true;
}

// Tests in the element's own space, so turned and scaled elements are hit by their actual outline.
bool RectTransform::contains_screen_point(Vec2 screen, bool lay_out) {
    Vec2 l;
    return screen_to_local(screen, l, lay_out) && rect_contains(rect(), l);
}

}  // namespace engine
