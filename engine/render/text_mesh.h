#pragma once
// The toolkit's world-space text: a text that scripts set and read back, drawn among the
// sprites by sorting layer and order.

#include <string>

#include "engine/render/sorted_renderer.h"

namespace engine {

enum class TextAnchor {
    upper_left,
    upper_center,
    upper_right,
    middle_left,
    middle_center,
    middle_right,
    lower_left,
    lower_center,
    lower_right
};

class TextMesh : public SortedRenderer {
    SNACK_CLASS(TextMesh)
  public:
    TextMesh() = default;
    explicit TextMesh(std::string t) : text_(std::move(t)) {}

    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }

    float character_size = 0.5f;  // world units per line
    TextAnchor anchor = TextAnchor::middle_center;

    bool has_content() const override { return !text_.empty(); }

    static void describe(ClassBuilder<TextMesh>& b) {
        b.property(
             "text", [](const TextMesh& t) { return t.text(); },
             [](TextMesh& t, std::string v) { t.set_text(std::move(v)); })
            .field("character_size", &TextMesh::character_size);
        describe_sorting(b);
    }

  private:
    std::string text_;
};

}  // namespace engine
