#pragma once
// Lets cairo (and librsvg through it) draw straight into a Surface: both use premultiplied
// ARGB32 pixels, so the cairo surface simply borrows the Surface's memory.

#include <string>

#include "engine/media/surface.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class CairoTarget {
  public:
    explicit CairoTarget(Surface& s);
    ~CairoTarget();
    CairoTarget(const CairoTarget&) = delete;
    CairoTarget& operator=(const CairoTarget&) = delete;

    bool ok() const { return cr_ != nullptr; }
    cairo_t* context() { return cr_; }
    cairo_surface_t* surface() { return surface_; }

  private:
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

// Writes the surface as a PNG file; false (and a warning line) when it cannot.
bool write_png(const Surface& s, const std::string& path);
// Reads a PNG file into a surface; an empty surface (and a warning line) when it cannot.
Surface read_png(const std::string& path);

}  // namespace engine
