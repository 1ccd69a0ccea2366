// The splash: a sunny backdrop, the animated logo on a world-space canvas (its parts are UI
// images so the angular lines can fill) and a bar that fills while the hub is on its way.
#include "engine/ui/canvas_scaler.h"
#include "game/effects/FillUpFast.h"
#include "game/scenes/kit/scene_kit.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/start/MultiRez.h"
#include "game/shell/start/Splash.h"
#include "game/shell/start/SplashAnimation.h"

namespace {

using engine::Image;
using engine::Scene;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using game::kit::Place;

constexpr float kPixelsPerUnit = 100;

// A logo part at a world point (x, y), sized in pixels.
Image& part(Scene& s, const std::string& name, Transform& parent, const std::string& sprite,
            Vec2 world, Vec2 pixels) {
    return game::kit::image(s, name, parent, sprite,
                            Place{{0.5f, 0.5f}, world * kPixelsPerUnit, pixels});
}

void squash_y(Image& img, float y) {
    img.transform().set_local_scale({1, y, 1});
}

void build_logo(Scene& s) {
    engine::GameObject& logo = s.create("Logo");
    logo.add_component<engine::RectTransform>();
    logo.add_component<engine::Canvas>().render_mode = engine::RenderMode::world_space;
    logo.transform().set_local_scale(Vec3{1, 1, 1} / kPixelsPerUnit);
    Transform& l = logo.transform();

    squash_y(part(s, "Pink-Straight-Line", l, "logo_line_straight_pink", {-2.45f, 0}, {36, 220}),
             0);
    squash_y(part(s, "Blue-Straight-Line", l, "logo_line_straight_blue", {2.45f, 0}, {36, 220}), 0);

    // The angular lines wait inside the arrows' landing spots, hidden until the arrows land.
    for (auto [name, sprite, x] :
         {std::tuple{"Pink-Angular-Line", "logo_line_angular_pink", -1.55f},
          std::tuple{"Blue-Angular-Line", "logo_line_angular_blue", 1.55f}}) {
        Image& line = part(s, name, l, sprite, {x, 0}, {60, 150});
        line.fill_method = engine::FillMethod::vertical;
        line.set_enabled(false);
        line.game_object().add_component<game::FillUpFast>().set_enabled(false);
    }

    // The plate the burger face lands on: the middle of the logo is never empty.
    part(s, "Logo_Plate", l, "logo_plate", {0, 0}, {200, 200});

    part(s, "Pink-Arrow", l, "logo_arrow_pink", {-11, 0.01f}, {110, 200});
    part(s, "Blue-Arrow", l, "logo_arrow_blue", {11, -0.016f}, {110, 200});

    // The face waits above the picture (awake, so its eye can be found by name) and drops
    // in; its picture sits one unit over the parent's landing point.
    engine::RectTransform& facial =
        game::kit::element(s, "FacialParent", l, Place{{0.5f, 0.5f}, {0, 800}, {10, 10}});
    Transform& f = facial.transform();
    game::kit::image(s, "Face", f, "logo_face", Place{{0.5f, 0.5f}, {0, 100}, {240, 220}});
    game::kit::image(s, "Open-Eye", f, "logo_eyes_open", Place{{0.5f, 0.5f}, {0, 132}, {130, 56}});

    engine::RectTransform& name =
        game::kit::element(s, "NameParent", l, Place{{0.5f, 0.5f}, {0, -260}, {700, 140}});
    squash_y(part(s, "Bram", name.transform(), "logo_word_snack", {-1.8f, 0}, {380, 140}), 0.8f);
    squash_y(part(s, "glomp", name.transform(), "logo_word_shack", {1.8f, 0}, {380, 140}), 0.8f);

    logo.add_component<game::SplashAnimation>().FacialParent = &facial.game_object();
}

void build_splash(Scene& s) {
    engine::Camera& cam = game::kit::camera(s, 4.5f, {1.0f, 0.85f, 0.3f, 1});
    cam.transform().set_position({0, -0.9f, -10});
    cam.game_object().add_component<game::MultiRez>();
    game::kit::sprite(s, "Backdrop", "splash_rays", {0, -0.9f, 0});

    build_logo(s);

    engine::Canvas& ui = game::kit::canvas(s, "Splash_Canvas");
    Transform& u = ui.transform();
    game::kit::image(s, "Splash_Bar_Back", u, "loading_bar_back",
                     Place{{0.5f, 0.1f}, {0, 0}, {520, 52}});
    Image& bar = game::kit::image(s, "Splash_Bar", u, "loading_bar_fill",
                                  Place{{0.5f, 0.1f}, {0, 0}, {520, 52}});
    bar.fill_method = engine::FillMethod::horizontal;
    bar.set_fill_amount(0);

    auto& splash = s.create("Splash").add_component<game::Splash>();
    splash.fill = &bar;
}

}  // namespace

SNACK_SCENE("SplashScene", build_splash);
