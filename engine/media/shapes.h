#pragma once
// Simple filled and outlined shapes for UI bits, debug overlays and placeholders.
// Circles have smooth (coverage) edges; polygons are filled by pixel centres (non-zero rule).
// All blend source-over and keep to the surface's clip rectangle.

#include <span>

#include "engine/core/math.h"
#include "engine/media/surface.h"

namespace engine {

void fill_circle(Surface& dst, Vec2 centre, float radius, Color c);
// A ring whose outer edge is `radius` and which is `width` pixels thick.
void stroke_circle(Surface& dst, Vec2 centre, float radius, float width, Color c);

void fill_polygon(Surface& dst, std::span<const Vec2> points, Color c);
// Straight edges `width` thick with round joins; closed joins the last point to the first.
void stroke_polygon(Surface& dst, std::span<const Vec2> points, float width, Color c,
                    bool closed = true);

}  // namespace engine
