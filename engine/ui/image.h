#pragma once
// A UI picture by sprite name. A filled image shows only part of its sprite: the fill amount
// (always kept in 0..1, so a bar fed a larger value shows full) along the fill method, from
// the fill origin (for horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: the
// corner or edge the sweep starts from).

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class FillMethod { none, horizontal, vertical, radial90, radial180, radial360 };

class Image : public Graphic {
    SNACK_CLASS(Image)
  public:
    Image() = default;
    explicit Image(std::string sprite_name) : sprite(std::move(sprite_name)) {}

    std::string sprite;
    FillMethod fill_method = FillMethod::none;
    int fill_origin = 0;
    bool fill_clockwise = true;
    bool preserve_aspect = false;

    float fill_amount() const { return fill_amount_; }
    void set_fill_amount(float v) { fill_amount_ = v != v ? 0.0f : clamp01(v); }
    // Sizes the element to the sprite's pixel size.
    void set_native_size();

    static void describe(ClassBuilder<Image>& b) {
        b.field("sprite", &Image::sprite)
            .field("fill_origin", &Image::fill_origin)
            .field("fill_method", &Image::fill_method)
            .property(
                "fill_amount", [](const Image& i) { return i.fill_amount(); },
                [](Image& i, float v) { i.set_fill_amount(v); });
        describe_graphic(b);
    }

  private:
    float fill_amount_ = 1;
};

}  // namespace engine
