// The shapes of the 2D colliders, built in the frame of the body they sit on.

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/collider2d.h"
#include "engine/physics/pose2d.h"

namespace engine {
namespace {

// Smallest edge Box2D keeps apart (it welds closer points together).
constexpr float kMinEdge = 2.0f * b2_linearSlop;
// Compared with areas and also with raw cross products, which are twice a triangle's area.
constexpr float kMinArea = 1e-6f;

// Positive when b lies counter-clockwise from a, which the winding and corner tests below rely on.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Shoelace sum, positive for counter-clockwise outlines. The corners of a unit square centred on
// the origin give four terms of 0.5, so 2 * 0.5 = 1.
float signed_area(const std::vector<Vec2>& p) {
    float s = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        s += cross(p[i], p[(i + 1) % p.size()]);
    return s * 0.5f;
}

// Drops points closer than kMinEdge to the one before (and the last against the first when
// the outline is closed).
std::vector<Vec2> weld(const std::vector<Vec2>& in, bool closed) {
    // Distance is measured from the last point kept, not the last one read: points at 0, 0.6 and
    // 1.2 times kMinEdge keep the first and third.
    std::vector<Vec2> out;
    for (Vec2 p : in)
        if (out.empty() || Vec2::distance(out.back(), p) >= kMinEdge) out.push_back(p);
    if (closed)
        while (out.size() > 1 && Vec2::distance(out.front(), out.back()) < kMinEdge)
            out.pop_back();
    return out;
}

// The caller must keep n between 3 and b2_maxPolygonVertices, the size of the local array.
bool add_convex(const Vec2* p, int n, std::vector<std::unique_ptr<b2Shape>>& out) {
    b2Vec2 v[b2_maxPolygonVertices];
    for (int i = 0; i < n; ++i)
        v[i] = to_b2(p[i]);
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(v, n);
    out.push_back(std::move(shape));
    return true;
}

// Expects counter-clockwise order. A straight corner also fails, which sends the outline to
// triangulate(), where such points are dropped.
bool is_convex(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if (cross(b - a, c - b) <= kMinArea) return false;
    }
    return true;
}

// Strict tests: a point lying on an edge counts as outside and doesn't stop an ear from being cut.
bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) > 0 && cross(c - b, p - b) > 0 && cross(a - c, p - c) > 0;
}

// Splits a counter-clockwise simple polygon into triangles by clipping ears.
void triangulate(std::vector<Vec2> p, std::vector<std::unique_ptr<b2Shape>>& out) {
    std::size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        // Ends after one removal, because erasing shifts the indices; the outer loop then starts
        // over on the shorter outline.
        for (std::size_t i = 0; i < p.size() && !clipped; ++i) {
            std::size_t ip = (i + p.size() - 1) % p.size(), in = (i + 1) % p.size();
            Vec2 a = p[ip], b = p[i], c = p[in];
            // Twice the triangle's area; zero or less means the corner is straight or points
            // inwards, so it is no ear.
            float area = cross(b - a, c - b);
            if (area <= 0) {
                if (std::fabs(area) <= kMinArea) {  // a straight or doubled-back point
                    p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                    clipped = true;
                }
                continue;
            }
            bool ear = true;
            for (std::size_t k = 0; k < p.size() && ear; ++k)
                if (k != ip && k != i && k != in && inside_triangle(p[k], a, b, c)) ear = false;
            if (!ear) continue;
            // A sliver adds no shape, but its point is still removed so the loop moves on.
            if (area * 0.5f > kMinArea) {
                Vec2 tri[3] = {a, b, c};
                add_convex(tri, 3, out);
            }
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // self-intersecting outline: keep what was found
    }
    // The loop stops at three points, so the last triangle is added here.
    if (p.size() == 3 && cross(p[1] - p[0], p[2] - p[1]) * 0.5f > kMinArea)
        add_convex(p.data(), 3, out);
}

// Turns a mapped outline into shapes; a collapsed outline (zero scale) gives none, quietly.
void add_outline(std::vector<Vec2> pts, std::vector<std::unique_ptr<b2Shape>>& out) {
    // Welded again after mapping, since a small scale can bring distinct points together.
    pts = weld(pts, true);
    if (pts.size() < 3) return;
    float area = signed_area(pts);
    if (std::fabs(area) <= kMinArea) return;
    // A mirrored object, such as one with x scale -1, flips the winding; the convexity test and
    // ear clipping need it counter-clockwise.
    if (area < 0) std::reverse(pts.begin(), pts.end());
    if (pts.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) && is_convex(pts)) {
        add_convex(pts.data(), static_cast<int>(pts.size()), out);
        return;
    }
    triangulate(std::move(pts), out);
}

}  // namespace

void BoxCollider2D::set_size(Vec2 s) {
    size_ = s;
    changed();
}

bool BoxCollider2D::make_shapes(const ShapeFrame& f,
                                std::vector<std::unique_ptr<b2Shape>>& out) const {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(size_.x > 0) || !(size_.y > 0)) {
        warn_bad("box size must be positive");
        return false;
    }
    Vec2 h = size_ * 0.5f, o = offset();
    // Size (2, 1) gives h = (1, 0.5), so the corners lie at the offset plus or minus those. The
    // offset is added before mapping and so turns and scales with the object.
    add_outline({f.map(o + Vec2{-h.x, -h.y}), f.map(o + Vec2{h.x, -h.y}), f.map(o + Vec2{h.x, h.y}),
                 f.map(o + Vec2{-h.x, h.y})},
                out);
    return true;
}

void CircleCollider2D::set_radius(float r) {
    radius_ = r;
    changed();
}

bool CircleCollider2D::make_shapes(const ShapeFrame& f,
                                   std::vector<std::unique_ptr<b2Shape>>& out) const {
    if (!(radius_ > 0)) {
        warn_bad("circle radius must be positive");
        return false;
    }
    // A circle can't become an ellipse, so uneven scale uses the larger axis: radius 0.5 under
    // scale 2 by 3 becomes 1.5.
    float r = radius_ * f.max_scale();
    // The declared radius is fine and only the scale shrinks it, so there is no shape and no
    // warning.
    if (r < kMinEdge) return true;
    auto c = std::make_unique<b2CircleShape>();
    c->m_p = to_b2(f.map(offset()));
    c->m_radius = r;
    out.push_back(std::move(c));
    return true;
}

void PolygonCollider2D::set_points(std::vector<Vec2> pts) {
    points_ = std::move(pts);
    changed();
}

bool PolygonCollider2D::make_shapes(const ShapeFrame& f,
                                    std::vector<std::unique_ptr<b2Shape>>& out) const {
    // Checked in local units, so unusable points warn while a zero scale on the object does not;
    // add_outline() drops that case quietly.
    std::vector<Vec2> local = weld(points_, true);
    if (local.size() < 3) {
        warn_bad("a polygon needs at least 3 distinct points");
        return false;
    }
    if (std::fabs(signed_area(local)) <= kMinArea) {
        warn_bad("polygon points enclose no area");
        return false;
    }
    std::vector<Vec2> mapped;
    mapped.reserve(local.size());
    for (Vec2 p : local)
        mapped.push_back(f.map(p + offset()));
    add_outline(std::move(mapped), out);
    return true;
}

void EdgeCollider2D::set_points(std::vector<Vec2> pts) {
    points_ = std::move(pts);
    changed();
}

bool EdgeCollider2D::make_shapes(const ShapeFrame& f,
                                 std::vector<std::unique_ptr<b2Shape>>& out) const {
    // This weld only validates the declared points; the mapped ones are welded separately, because
    // scale changes their spacing.
    if (weld(points_, false).size() < 2) {
        warn_bad("an edge needs at least 2 distinct points");
        return false;
    }
    std::vector<Vec2> mapped;
    mapped.reserve(points_.size());
    for (Vec2 p : points_)
        mapped.push_back(f.map(p + offset()));
    // CreateChain requires neighbouring vertices to be further apart than Box2D's weld distance.
    mapped = weld(mapped, false);
    if (mapped.size() < 2) return true;
    // Box2D chains collide on one side only; a second chain running the other way makes
    // the line solid from both sides while keeping the smooth rolling over its joints.
    std::vector<b2Vec2> v;
    v.reserve(mapped.size());
    for (Vec2 p : mapped)
        v.push_back(to_b2(p));
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) std::reverse(v.begin(), v.end());
        // The ghost points continue the end segments in a straight line: v[0] = (0, 0) and v[1] =
        // (1, 0) give prev = (-1, 0). They are computed after the reversal, so each chain gets its
        // own pair.
        b2Vec2 prev = v[0] + (v[0] - v[1]);
        b2Vec2 next = v.back() + (v.back() - v[v.size() - 2]);
        auto chain = std::make_unique<b2ChainShape>();
        chain->CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
        out.push_back(std::move(chain));
    }
    return true;
}

}  // namespace engine
