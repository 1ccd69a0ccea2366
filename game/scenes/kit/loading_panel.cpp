/*
 * Builds one panel object that is background, tap button and host of the loading script at once,
 * then hangs the bar, the percentage and two captions on it. The compact form leaves out the card
 * and the bun and moves the rest down. The script's fields are wired last, once the objects they
 * point at exist, and the panel is then hidden unless the setup says it is running.
 */
#include "game/scenes/kit/loading_panel.h"

#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"

namespace game {

using namespace engine;
using kit::part;

LoadingHandeler_Zr& add_loading_panel(Scene& s, Transform& canvas, const LoadingPanelSetup& setup) {
    // The whole panel is the tap target, so a tap anywhere moves on once it is offered.
    GameObject& panel =
        kit::button(s, canvas, {.name = setup.name, .size = {0, 0}, .call = "LoadNextScene"});
    // Replaces the zero size given above: the panel takes its size from the canvas.
    part<RectTransform>(panel).stretch_to_parent();
    // The compact form keeps the image and makes it transparent, so the button still covers the
    // screen.
    part<Image>(panel).color = setup.compact ? Color{1, 1, 1, 0} : Color{1.0f, 0.83f, 0.35f, 1};
    Transform& p = panel.transform();
    // One offset moves every piece together. In the compact form the percentage lands at -230 -
    // 100 = -330, and its 60-unit box ends at -360, exactly the bottom edge of a 720-unit canvas.
    const float y = setup.compact ? -230.0f : 0.0f;
    auto at = [y](float x, float dy) { return Vec2{x, y + dy}; };
    // The panel's pictures leave the tap to the panel.
    auto picture = [&](const kit::ImageDef& d) -> Image& {
        Image& img = part<Image>(kit::image(s, p, d));
        img.raycast_target = false;
        return img;
    };

    if (!setup.compact) {
        picture({.name = "Loading_Card", .sprite = "panel", .at = at(0, 0), .size = {720, 420}});
        picture({.name = "Loading_Burger_Top",
                 .sprite = "burger_bun_top",
                 .at = at(0, 80),
                 .size = {150, 95}});
    }
    picture({.name = "Loading_Bar_Back",
             .sprite = "loading_bar_back",
             .at = at(0, -40),
             .size = {560, 56}});
    Image& bar = picture(
        {.name = "Loading_Bar", .sprite = "loading_bar_fill", .at = at(0, -40), .size = {560, 56}});
    bar.fill_method = FillMethod::horizontal;
    auto& percent = part<Text>(kit::text(s, p,
                                         {.name = "Loading_Percent",
                                          .text = "0%",
                                          .at = at(0, -100),
                                          .size = {300, 60},
                                          .font_size = 40}));
    // In the full form the caption sits above the bun; in the compact form it comes down to just
    // over the bar, whose top is at -12 against the caption's lower edge at -5, both before the
    // offset.
    const float caption_y = setup.compact ? 30.0f : 160.0f;
    GameObject& loading = kit::text(s, p,
                                    {.name = "Loading_Text",
                                     .text = "Loading...",
                                     .at = at(0, caption_y),
                                     .size = {600, 70},
                                     .font_size = 52});
    // Shares the place of the loading caption, so the two must not show at the same time.
    GameObject& tap_caption = kit::text(s, p,
                                        {.name = "Tap_Text",
                                         .text = "Tap to continue!",
                                         .at = at(0, caption_y),
                                         .size = {600, 70},
                                         .font_size = 52,
                                         .shown = false,
                                         .voice = "Vo_Tap_To_Continue"});

    auto& h = panel.add_component<LoadingHandeler_Zr>();
    h.slider = &bar;
    h.sliderText = &percent;
    h.loadingText = &loading;
    h.tapText = &tap_caption;
    h.sceneUnloking = setup.unlocking;
    h.sceneName = setup.scene_name;
    h.sceneIndex = setup.scene_index;
    // A running panel skips this and needs its target in the setup. Otherwise both the script and
    // the object are switched off, so showing the panel alone does not start the load.
    if (!setup.running) {
        h.set_enabled(false);
        panel.set_active(false);
    }
    return h;
}

}  // namespace game
