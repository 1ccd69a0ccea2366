/*
 * Keeps a process-wide map from sprite name to size data and works out world boxes. Queries go
 * through lookup(), which asks the resolver about a name the map lacks and stores the answer, so
 * even has() can add an entry. A later define() replaces a stored answer, misses included.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {
namespace {
std::map<std::string, SpriteInfo, std::less<>>& table() {
    static std::map<std::string, SpriteInfo, std::less<>> t;
    return t;
}
}  // namespace

void Sprites::define(std::string name, Vec2 pixel_size, float pixels_per_unit, Vec2 pivot) {
    if (pixel_size.x < 0 || pixel_size.y < 0) {
        SNACK_WARN("sprite '" << name << "' has a negative size; using 0");
        pixel_size = {std::max(pixel_size.x, 0.0f), std::max(pixel_size.y, 0.0f)};
    }
    // Written as a negation so that NaN is caught too.
    if (!(pixels_per_unit > 0)) {
        SNACK_WARN("sprite '" << name << "' has " << pixels_per_unit
                              << " pixels per unit; using 100");
        pixels_per_unit = 100;
    }
    table()[std::move(name)] = SpriteInfo{pixel_size, pixels_per_unit, pivot, true};
}

namespace {
Sprites::Resolver& resolver() {
    static Sprites::Resolver r;
    return r;
}
// Defined, or resolved now (a miss is remembered as the placeholder so it is asked once).
const SpriteInfo* lookup(std::string_view name) {
    auto it = table().find(name);
    if (it != table().end()) return it->second.known ? &it->second : nullptr;
    // Nothing is stored here, so the name can still be resolved once a resolver is set.
    if (!resolver()) return nullptr;
    SpriteInfo info;
    bool found = resolver()(name, info);
    // The return value decides, whatever the resolver wrote into known.
    info.known = found;
    auto& slot = table()[std::string(name)] = info;
    // Map nodes stay put on insertion, so the pointer holds until clear().
    return found ? &slot : nullptr;
}
}  // namespace

// Misses already stored are not put to the new resolver unless clear() runs first.
void Sprites::set_resolver(Resolver r) {
    resolver() = std::move(r);
}

bool Sprites::has(std::string_view name) {
    return lookup(name) != nullptr;
}

SpriteInfo Sprites::find(std::string_view name) {
    const SpriteInfo* info = lookup(name);
    return info ? *info : SpriteInfo{};
}

void Sprites::clear() {
    table().clear();
}

Rect bounding_rect(const Vec2* points, int count) {
    if (count <= 0) return Rect{0, 0, 0, 0};
    Vec2 lo = points[0], hi = points[0];
    for (int i = 1; i < count; ++i) {
        lo = {std::min(lo.x, points[i].x), std::min(lo.y, points[i].y)};
        hi = {std::max(hi.x, points[i].x), std::max(hi.y, points[i].y)};
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// A 100 x 200 px sprite at 100 px per unit with pivot (0.5, 0) spans x -0.5 to 0.5 and y 0 to 2;
// flip_y turns the latter into 0 to -2. All four corners are transformed, since under rotation any
// of them can be an extreme.
Rect sprite_world_bounds(const Transform& t, const SpriteInfo& s, bool flip_x, bool flip_y) {
    Vec2 size = s.world_size();
    float x0 = -s.pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -s.pivot.y * size.y, y1 = y0 + size.y;
    // Order does not matter: the box of the corners is taken below.
    if (flip_x) x0 = -x0, x1 = -x1;
    if (flip_y) y0 = -y0, y1 = -y1;
    Vec2 corners[4];
    const Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i)
        corners[i] = t.transform_point(local[i]).xy();
    return bounding_rect(corners, 4);
}

}  // namespace engine
