#include "game/scenes/kit/loading_panel.h"

#include "game/scenes/kit/scene_kit.h"

namespace game {

using engine::Color;
using kit::Place;

LoadingHandeler_Zr& add_loading_panel(engine::Scene& s, engine::Transform& canvas,
                                      const LoadingPanelSetup& setup) {
    // The whole panel is the tap target, so a tap anywhere moves on once it is offered.
    engine::Button& tap = kit::button(s, setup.name, canvas, "", Place{{0.5f, 0.5f}, {}, {0, 0}});
    engine::GameObject& panel = tap.game_object();
    auto* rect = panel.get_component<engine::RectTransform>();
    rect->stretch_to_parent();
    panel.get_component<engine::Image>()->color =
        setup.compact ? Color{1, 1, 1, 0} : Color{1.0f, 0.83f, 0.35f, 1};
    engine::Transform& p = panel.transform();
    const float y = setup.compact ? -230.0f : 0.0f;
    auto at = [y](float x, float dy, float w, float h) {
        return Place{{0.5f, 0.5f}, {x, y + dy}, {w, h}};
    };

    if (!setup.compact) {
        kit::image(s, "Loading_Card", p, "panel", at(0, 0, 720, 420)).raycast_target = false;
        kit::image(s, "Loading_Burger_Top", p, "burger_bun_top", at(0, 80, 150, 95))
            .raycast_target = false;
    }
    kit::image(s, "Loading_Bar_Back", p, "loading_bar_back", at(0, -40, 560, 56)).raycast_target =
        false;
    engine::Image& bar = kit::image(s, "Loading_Bar", p, "loading_bar_fill", at(0, -40, 560, 56));
    bar.fill_method = engine::FillMethod::horizontal;
    bar.raycast_target = false;
    engine::Text& percent = kit::text(s, "Loading_Percent", p, "0%", at(0, -100, 300, 60), 40);
    const float caption_y = setup.compact ? 30.0f : 160.0f;
    engine::Text& loading =
        kit::text(s, "Loading_Text", p, "Loading...", at(0, caption_y, 600, 70), 52);
    engine::Text& tap_caption =
        kit::text(s, "Tap_Text", p, "Tap to continue!", at(0, caption_y, 600, 70), 52,
                  Color{0.85f, 0.2f, 0.1f, 1});
    tap_caption.game_object().set_active(false);

    auto& h = panel.add_component<LoadingHandeler_Zr>();
    h.slider = &bar;
    h.sliderText = &percent;
    h.loadingText = &loading.game_object();
    h.tapText = &tap_caption.game_object();
    h.sceneUnloking = setup.unlocking;
    h.sceneName = setup.scene_name;
    h.sceneIndex = setup.scene_index;
    tap.bind(panel, "LoadNextScene");
    if (!setup.running) {
        h.set_enabled(false);
        panel.set_active(false);
    }
    return h;
}

}  // namespace game
