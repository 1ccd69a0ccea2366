/*
 * Makes canvases and the elements on them from definition structs. Most elements start in rect(),
 * which sets anchor, pivot, position and size; the maker then adds its components and passes the
 * object through shown() to hide it if asked. The label, the title and the Next button are built
 * on top of those basic makers, so a change to text() or button() reaches them too.
 */
#include "game/scenes/kit/ui.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_scaler.h"
#include "game/scenes/kit/world.h"
#include "game/shell/menus/Next_Btn.h"

namespace game::kit {

using namespace engine;

namespace {

GameObject& rect(Scene& s, Transform& parent, const std::string& name, Vec2 anchor, Vec2 at,
                 Vec2 size, Vec2 pivot) {
    GameObject& o = s.create(name, &parent);
    auto& r = o.add_component<RectTransform>();
    // Both anchors sit on one point, so the element keeps its own size instead of stretching with
    // the parent.
    r.anchor_min = r.anchor_max = anchor;
    r.pivot = pivot;
    r.anchored_position = at;
    r.size_delta = size;
    return o;
}

// Acts only to switch off; a definition with `shown` true leaves the new object as it was created.
GameObject& shown(GameObject& o, bool on) {
    if (!on) o.set_active(false);
    return o;
}

}  // namespace

GameObject& canvas(Scene& s, const CanvasDef& d) {
    GameObject& o = s.create(d.name);
    o.add_component<RectTransform>();
    o.add_component<Canvas>().sorting_order = d.order;
    auto& sc = o.add_component<CanvasScaler>();
    sc.reference_resolution = {1280, 720};
    sc.match_width_or_height = 0.5f;
    return o;
}

GameObject& element(Scene& s, Transform& parent, const ElementDef& d) {
    return shown(rect(s, parent, d.name, d.anchor, d.at, d.size, d.pivot), d.shown);
}

GameObject& layer(Scene& s, Transform& parent, const LayerDef& d) {
    GameObject& o = rect(s, parent, d.name, {0.5f, 0.5f}, {}, {}, {0.5f, 0.5f});
    // Replaces the zero size given to rect() just above, which is a placeholder.
    part<RectTransform>(o).stretch_to_parent();
    if (!d.sprite.empty()) o.add_component<Image>(d.sprite);
    return shown(o, d.shown);
}

GameObject& image(Scene& s, Transform& parent, const ImageDef& d) {
    // ImageDef doubles as the button's definition, so a call can be filled in here by mistake. The
    // image is still made, but nothing is bound to it.
    if (!d.call.empty())
        SNACK_WARN("scene kit: image '" << d.name << "' has a call but no button; use kit::button");
    GameObject& o = rect(s, parent, d.name, d.anchor, d.at, d.size, d.pivot);
    o.add_component<Image>(d.sprite);
    return shown(o, d.shown);
}

GameObject& button(Scene& s, Transform& parent, const ButtonDef& d) {
    GameObject& o = rect(s, parent, d.name, d.anchor, d.at, d.size, d.pivot);
    o.add_component<Image>(d.sprite);
    auto& b = o.add_component<Button>();
    // With no target the call goes to the button's own object, which is how next_button() below
    // reaches its script.
    if (!d.call.empty()) b.bind(d.target ? *d.target : o, d.call, d.arg);
    return shown(o, d.shown);
}

GameObject& text(Scene& s, Transform& parent, const TextDef& d) {
    // Builds one text object; it runs twice when there is a shadow, so both copies share the
    // wording, the size and the shown state.
    auto make = [&](const std::string& name, Vec2 at, Color color) -> GameObject& {
        GameObject& o = rect(s, parent, name, d.anchor, at, d.size, {0.5f, 0.5f});
        auto& t = o.add_component<Text>(d.text);
        t.font_size = d.font_size;
        t.color = color;
        t.alignment = TextAnchor::middle_center;
        // Otherwise a caption lying on a button would take the click meant for it.
        t.raycast_target = false;
        return shown(o, d.shown);
    };
    // Made before the main text so that it lies behind it. The offset is 3 right and 3 down: a
    // text at {0, -67} has its shadow at {3, -70}.
    if (d.shadow) make(d.name + "_Shadow", d.at + Vec2{3, -3}, {0.35f, 0.18f, 0.06f, 0.8f});
    GameObject& o = make(d.name, d.at, d.color);
    if (!d.voice.empty()) {
        auto& said = o.add_component<AudioSource>();
        said.clip = d.voice;
        said.play_on_awake = true;  // each time the caption comes on
    }
    return o;
}

// Takes the definition by value, so it can override the colour and shadow without touching the
// caller's copy.
GameObject& label(Scene& s, Transform& parent, TextDef d) {
    d.color = kWhite;
    d.shadow = true;
    return text(s, parent, d);
}

// The ribbon comes first so that the words are drawn over it.
void title(Scene& s, Transform& parent, const std::string& str) {
    image(s, parent,
          {.name = "Title_Ribbon",
           .sprite = "title_ribbon",
           .anchor = {0.5f, 1},
           .at = {0, -70},
           .size = {460, 109}});
    // Narrow enough to stay clear of the skill bar and the wallet in the top corners.
    label(s, parent,
          {.name = "Title",
           .text = str,
           .anchor = {0.5f, 1},
           .at = {0, -67},
           .size = {390, 70},
           .font_size = 46});
}

GameObject& next_button(Scene& s, Transform& canvas, const NextDef& d) {
    GameObject& o = button(s, canvas,
                           {.name = "Next_Btn",
                            .sprite = "button_next",
                            .anchor = d.anchor,
                            .at = d.at,
                            .size = d.size,
                            .pivot = {1, 0.5f},
                            .call = "Next_Btn_"});
    // The click was bound by name on this same object, so the script must sit here and not on a
    // child or the canvas.
    o.add_component<Next_Btn>().Scene_Name = d.scene;
    return o;
}

}  // namespace game::kit
