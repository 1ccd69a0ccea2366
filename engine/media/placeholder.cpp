/*
 * Builds a checkerboard picture with a white frame and, where cairo can draw on it, a centred name
 * over a dark band. The checks and frame are written straight to the pixels before cairo borrows
 * them, so an empty name or a failed target still returns a usable picture.
 */
#include "engine/media/placeholder.h"

#include <cairo.h>

#include <algorithm>
#include <string>

#include "engine/media/cairo_target.h"

namespace engine {

Surface make_placeholder(std::string_view name, int width, int height) {
    Surface s(std::max(width, 1), std::max(height, 1));
    const std::uint32_t magenta = 0xFFFF00FFu, black = 0xFF000000u;
    // A 256x128 picture gets 128 / 8 = 16 pixel checks; tiny ones stop at 4.
    int cell = std::max(4, std::min(s.width(), s.height()) / 8);
    for (int y = 0; y < s.height(); ++y) {
        std::uint32_t* r = s.row(y);
        for (int x = 0; x < s.width(); ++x)
            r[x] = ((x / cell + y / cell) % 2) ? black : magenta;
    }
    int frame = std::max(1, std::min(s.width(), s.height()) / 32);
    Color white = Color::white();
    s.fill_rect({0, 0, s.width(), frame}, white);
    s.fill_rect({0, s.height() - frame, s.width(), frame}, white);
    s.fill_rect({0, 0, frame, s.height()}, white);
    s.fill_rect({s.width() - frame, 0, frame, s.height()}, white);

    CairoTarget t(s);
    if (!t.ok() || name.empty()) return s;
    cairo_t* cr = t.context();
    std::string text(name);
    cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double size = std::max(6.0, s.height() / 6.0);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    double room = s.width() - 4.0 * frame;
    // Shrinks a wide name in proportion: 480 wide with 240 of room halves the size. The floor of 6
    // means a very long name can still overrun.
    if (ext.width > room && ext.width > 0) {
        size = std::max(6.0, size * room / ext.width);
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    // Text is placed by its origin, not its ink box, so the bearings are subtracted to centre the
    // ink itself.
    double x = (s.width() - ext.width) / 2 - ext.x_bearing;
    double y = (s.height() - ext.height) / 2 - ext.y_bearing;
    // A dark band behind the name keeps it readable over the checks.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.75);
    cairo_rectangle(cr, 0, y + ext.y_bearing - 2, s.width(), ext.height + 4);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    return s;
}

}  // namespace engine
