/*
 * Wraps a Surface's pixel memory in a cairo image surface, so that cairo draws into it without a
 * copy. CairoTarget keeps that borrowed surface and a context for its lifetime; the PNG functions
 * use the same wrapping to write a Surface and to paint a loaded picture into one. The Surface
 * must outlive the wrapper.
 */
#include "engine/media/cairo_target.h"

#include <cairo.h>

#include <cstring>

#include "engine/core/log.h"

namespace engine {

namespace {
cairo_surface_t* borrow(Surface& s) {
    if (s.empty()) return nullptr;
    auto* bytes = reinterpret_cast<unsigned char*>(s.data());
    cairo_surface_t* cs = cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, s.width(),
                                                              s.height(), s.stride());
    // cairo reports failure through an error surface, not a null pointer, so the status is tested
    // and turned into null for the callers.
    if (cairo_surface_status(cs) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(cs);
        return nullptr;
    }
    return cs;
}
}  // namespace

CairoTarget::CairoTarget(Surface& s) : surface_(borrow(s)) {
    if (!surface_) return;
    cr_ = cairo_create(surface_);
    // A failed context becomes null, which ok() tests; surface_ stays set so the destructor still
    // releases it.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr_);
        cr_ = nullptr;
    }
}

CairoTarget::~CairoTarget() {
    // The context holds a reference to the surface, so it goes first; the flush then completes
    // pending drawing into the borrowed pixels.
    if (cr_) cairo_destroy(cr_);
    if (surface_) {
        cairo_surface_flush(surface_);
        cairo_surface_destroy(surface_);
    }
}

bool write_png(const Surface& s, const std::string& path) {
    // cairo only reads the pixels here; the borrow needs a mutable pointer.
    cairo_surface_t* cs = borrow(const_cast<Surface&>(s));
    if (!cs) {
        SNACK_WARN("cannot write an empty image to " << path);
        return false;
    }
    cairo_status_t st = cairo_surface_write_to_png(cs, path.c_str());
    cairo_surface_destroy(cs);
    if (st != CAIRO_STATUS_SUCCESS) {
        SNACK_WARN("cannot write " << path << ": " << cairo_status_to_string(st));
        return false;
    }
    return true;
}

Surface read_png(const std::string& path) {
    cairo_surface_t* cs = cairo_image_surface_create_from_png(path.c_str());
    cairo_status_t st = cairo_surface_status(cs);
    if (st != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(cs);
        SNACK_WARN("cannot read " << path << ": " << cairo_status_to_string(st));
        return {};
    }
    // Whatever format the file loaded as, paint it into our ARGB32 layout.
    Surface out(cairo_image_surface_get_width(cs), cairo_image_surface_get_height(cs));
    {
        CairoTarget t(out);
        if (t.ok()) {
            // SOURCE replaces the pixels, alpha included, where cairo's default OVER would blend.
            cairo_set_operator(t.context(), CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(t.context(), cs, 0, 0);
            cairo_paint(t.context());
        }
    }
    cairo_surface_destroy(cs);
    return out;
}

}  // namespace engine
