#pragma once
// A UI text: the string, its size in canvas units, colour and alignment.

#include <string>

#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"

namespace engine {

class Text : public Graphic {
    SNACK_CLASS(Text)
  public:
    Text() { color = Color{0.2f, 0.2f, 0.2f, 1}; }
    explicit Text(std::string t) : Text() { text = std::move(t); }

    std::string text;
    int font_size = 14;
    TextAnchor alignment = TextAnchor::upper_left;

    static void describe(ClassBuilder<Text>& b) {
        b.field("text", &Text::text)
            .field("font_size", &Text::font_size)
            .field("alignment", &Text::alignment);
        describe_graphic(b);
    }
};

}  // namespace engine
