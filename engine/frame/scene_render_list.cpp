/*
 * Flattens the scene into render items, in the order they are to be drawn: sorted world renderers,
 * then particles, then UI groups. World items keep world units and the item's default space; UI
 * elements are first projected to screen pixels, so their canvas must be laid out before their
 * corners are read. Rotations are in degrees throughout. The walk's DrawList is shared between
 * calls, so build_render_list must not be entered again while it runs.
 */
#include "engine/frame/scene_render_list.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/fx/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Text anchors: which way the text runs from its box (0 left, 1 centre, 2 right).
int column_of(TextAnchor a) {
    // Relies on TextAnchor running in rows of three, left to right: value 5 gives 2, right.
    return static_cast<int>(a) % 3;
}

// The item wants the sprite's centre, but the object's origin is its pivot. With pivot (0.5, 0)
// and size 2 x 4 the local offset is (0, 2); flip_y turns it into (0, -2), mirroring the sprite
// about the pivot.
void add_sprite(const SpriteRenderer& s, RenderList& list) {
    SpriteInfo info = Sprites::find(s.sprite);
    const Transform& t = s.transform();
    Vec2 size = info.world_size();
    // The sprite's centre relative to its pivot, through the object's transform.
    Vec3 local{(0.5f - info.pivot.x) * size.x * (s.flip_x ? -1.0f : 1.0f),
               (0.5f - info.pivot.y) * size.y * (s.flip_y ? -1.0f : 1.0f), 0};
    Vec3 scale = t.lossy_scale();
    RenderItem it;
    it.sprite = s.sprite;
    it.center = t.transform_point(local).xy();
    // transform_point scaled only the centre, so the size needs the scale as well. A negative
    // scale stays in the size as a negative number.
    it.size = {size.x * scale.x, size.y * scale.y};
    it.rotation = t.rotation().euler_z();
    it.color = s.color;
    it.flip_x = s.flip_x;
    it.flip_y = s.flip_y;
    it.texture_offset = s.texture_offset;
    list.items.push_back(std::move(it));
}

void add_text_mesh(const TextMesh& m, RenderList& list) {
    const Transform& t = m.transform();
    RenderItem it;
    it.kind = RenderItem::Kind::text;
    it.sprite = m.text();
    it.center = t.position().xy();
    // A mirrored object must not yield a negative font size.
    float sy = std::fabs(t.lossy_scale().y);
    it.font_size = m.character_size * sy;
    // The width is an estimate of one font size per element of the string: 5 of them at size 2
    // give a box of 10 x 2.
    it.size = {it.font_size * static_cast<float>(m.text().size()), it.font_size};
    it.rotation = t.rotation().euler_z();
    it.color = m.color;
    it.align = 1;
    list.items.push_back(std::move(it));
}

// The element's corners on screen give its centre, size and turn, so scaled and rocking
// UI elements draw as they are.
struct ScreenQuad {
    Vec2 center, size;
    float rotation = 0;
};

// Returns false for an element without width or height, leaving centre and rotation unset, so the
// caller must drop it. Layout runs first because the corners depend on it. Without a canvas the
// world x and y are taken as pixels.
bool screen_quad(RectTransform& rt, ScreenQuad& q) {
    rt.layout();
    Vec3 w[4];
    rt.world_corners(w);
    Canvas* c = rt.canvas();
    Vec2 p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = c ? c->world_to_screen(w[i]) : w[i].xy();
    // The corners go round the box from p[0], so p[1] and p[3] are its neighbours and p[2] is
    // opposite. Measuring along the edges keeps the size right when the element is turned.
    Vec2 across = p[1] - p[0], up = p[3] - p[0];
    q.size = {across.length(), up.length()};
    if (q.size.x <= 0 || q.size.y <= 0) return false;
    q.center = (p[0] + p[2]) * 0.5f;
    q.rotation = std::atan2(across.y, across.x) * kRad2Deg;
    return true;
}

void add_graphic(Graphic& g, RenderList& list) {
    RectTransform* rt = g.rect_transform();
    if (!rt) return;
    ScreenQuad q;
    if (!screen_quad(*rt, q)) return;
    Rect r{q.center.x - q.size.x / 2, q.center.y - q.size.y / 2, q.size.x, q.size.y};
    RenderItem it;
    it.space = RenderSpace::screen;
    it.center = q.center;
    it.size = q.size;
    it.rotation = q.rotation;
    it.color = g.color;
    if (auto* img = dynamic_cast<Image*>(&g)) {
        if (img->sprite.empty()) {
            it.kind = RenderItem::Kind::rect;  // a plain coloured panel
        } else {
            it.sprite = img->sprite;
        }
        // The cast requires both fill enums to keep the same values.
        it.fill = static_cast<RenderFill>(img->fill_method);
        it.fill_amount = img->fill_amount();
        it.fill_origin = img->fill_origin;
        it.clockwise = img->fill_clockwise;
        // The left edge stays put: a bar 200 wide starting at x 100 with amount 0.25 becomes 50
        // wide, centred at 125.
        if (it.kind == RenderItem::Kind::rect && it.fill == RenderFill::horizontal) {
            it.size.x *= it.fill_amount;  // a solid bar fills by shrinking
            it.center.x = r.x + it.size.x / 2;
        }
    } else if (auto* txt = dynamic_cast<Text*>(&g)) {
        if (txt->text.empty()) return;
        it.kind = RenderItem::Kind::text;
        it.sprite = txt->text;
        Canvas* c = g.canvas();
        float scale = c ? c->current_scale_factor() : 1.0f;
        // Scaled text (a pulsing counter) grows with its element.
        float local_h = rt->rect().height;
        // The canvas scale is divided out, which leaves only the element's own growth. A height of
        // 40 at canvas scale 2 that measures 120 on screen gives 1.5, so font size 20 becomes 20 *
        // 2 * 1.5 = 60.
        float grow = local_h > 0 ? q.size.y / (local_h * scale) : 1.0f;
        it.font_size = static_cast<float>(txt->font_size) * scale * (grow > 0 ? grow : 1.0f);
        it.align = column_of(txt->alignment);
    } else {
        // Graphics that are neither image nor text show as a plain box in their colour.
        it.kind = RenderItem::Kind::rect;
    }
    list.items.push_back(std::move(it));
}

}  // namespace

void build_render_list(Engine& engine, RenderList& list, int screen_w, int screen_h) {
    list.clear();
    // These defaults stand when there is no main camera: the view then takes the full screen size.
    list.camera = CameraView{};
    list.camera.pw = static_cast<float>(screen_w);
    list.camera.ph = static_cast<float>(screen_h);
    if (Camera* cam = Camera::main()) {
        Rect r = cam->pixel_rect();
        list.camera.center = cam->transform().position().xy();
        list.camera.world_height = cam->world_height();
        list.camera.background = cam->background;
        list.camera.px = r.x;
        list.camera.py = r.y;
        list.camera.pw = r.width;
        list.camera.ph = r.height;
    }

    static DrawList order;  // reused storage: the walk allocates nothing once warm
    order.build();
    // A sorted renderer that is neither a sprite nor a text mesh adds nothing here.
    for (SortedRenderer* r : order.world) {
        if (auto* s = dynamic_cast<SpriteRenderer*>(r))
            add_sprite(*s, list);
        else if (auto* m = dynamic_cast<TextMesh*>(r))
            add_text_mesh(*m, list);
    }
    if (auto* particles = engine.module<ParticleModule>()) {
        particles->for_each([&](const ParticleSystem& ps) {
            for (const Particle& p : ps.particles()) {
                RenderItem it;
                it.sprite = "particle";
                it.center = p.position.xy();
                it.size = {p.size, p.size};
                it.color = p.color;
                list.items.push_back(it);
            }
        });
    }
    for (UiDrawGroup& group : order.ui)
        for (Graphic* g : group.graphics)
            add_graphic(*g, list);
}

}  // namespace engine
