/*
 * Each function hands `to` an owner, a getter, a setter, an end value and a duration. The getter
 * and setter hold a raw pointer to the component, so they may run only while it lives; passing it
 * first as the owner ties the tween to that lifetime. The fades read and write alpha alone,
 * leaving red, green and blue as they are.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/render/sorted_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::tween {

Tween fade(SortedRenderer& r, float alpha, float duration) {
    SortedRenderer* p = &r;
    return to(
        &r, [p] { return p->color.a; }, [p](float a) { p->color.a = a; }, alpha, duration);
}

Tween fade(Graphic& g, float alpha, float duration) {
    Graphic* p = &g;
    return to(
        &g, [p] { return p->color.a; }, [p](float a) { p->color.a = a; }, alpha, duration);
}

Tween color(SortedRenderer& r, Color c, float duration) {
    SortedRenderer* p = &r;
    return to(
        &r, [p] { return p->color; }, [p](Color v) { p->color = v; }, c, duration);
}

Tween color(Graphic& g, Color c, float duration) {
    Graphic* p = &g;
    return to(
        &g, [p] { return p->color; }, [p](Color v) { p->color = v; }, c, duration);
}

// Writes through the setter, which clamps, so a tween towards 1.5 shows full once it passes 1.
Tween fill_amount(Image& image, float v, float duration) {
    Image* p = &image;
    return to(
        &image, [p] { return p->fill_amount(); }, [p](float a) { p->set_fill_amount(a); }, v,
        duration);
}

Tween anchor_pos(RectTransform& rect, Vec2 v, float duration) {
    RectTransform* p = &rect;
    return to(
        &rect, [p] { return p->anchored_position; }, [p](Vec2 a) { p->anchored_position = a; }, v,
        duration);
}

}  // namespace engine::tween
