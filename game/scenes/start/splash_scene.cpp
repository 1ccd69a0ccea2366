// The splash: a sunny backdrop, the animated logo on a world-space canvas (its parts are UI
// images so the angular lines can fill) and a bar that fills while the hub is on its way.
#include "engine/ui/canvas_scaler.h"
#include "game/effects/FillUpFast.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/start/MultiRez.h"
#include "game/shell/start/Splash.h"
#include "game/shell/start/SplashAnimation.h"

namespace {

using engine::GameObject;
using engine::Image;
using engine::Scene;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using game::kit::part;
namespace kit = game::kit;

constexpr float kPixelsPerUnit = 100;

// A logo part at a world point (x, y), sized in pixels.
GameObject& logo_part(Scene& s, const std::string& name, Transform& parent,
                      const std::string& sprite, Vec2 world, Vec2 pixels) {
    return kit::image(
        s, parent, {.name = name, .sprite = sprite, .at = world * kPixelsPerUnit, .size = pixels});
}

void squash_y(GameObject& o, float y) {
    o.transform().set_local_scale({1, y, 1});
}

void build_logo(Scene& s) {
    GameObject& logo = s.create("Logo");
    logo.add_component<engine::RectTransform>();
    logo.add_component<engine::Canvas>().render_mode = engine::RenderMode::world_space;
    logo.transform().set_local_scale(Vec3{1, 1, 1} / kPixelsPerUnit);
    Transform& l = logo.transform();

    squash_y(
        logo_part(s, "Pink-Straight-Line", l, "logo_line_straight_pink", {-2.45f, 0}, {36, 220}),
        0);
    squash_y(
        logo_part(s, "Blue-Straight-Line", l, "logo_line_straight_blue", {2.45f, 0}, {36, 220}), 0);

    // The angular lines wait inside the arrows' landing spots, hidden until the arrows land.
    for (auto [name, sprite, x] :
         {std::tuple{"Pink-Angular-Line", "logo_line_angular_pink", -1.55f},
          std::tuple{"Blue-Angular-Line", "logo_line_angular_blue", 1.55f}}) {
        GameObject& line = logo_part(s, name, l, sprite, {x, 0}, {60, 150});
        auto& picture = part<Image>(line);
        picture.fill_method = engine::FillMethod::vertical;
        picture.set_enabled(false);
        line.add_component<game::FillUpFast>().set_enabled(false);
    }

    // The plate the burger face lands on: the middle of the logo is never empty.
    logo_part(s, "Logo_Plate", l, "logo_plate", {0, 0}, {200, 200});

    logo_part(s, "Pink-Arrow", l, "logo_arrow_pink", {-11, 0.01f}, {110, 200});
    logo_part(s, "Blue-Arrow", l, "logo_arrow_blue", {11, -0.016f}, {110, 200});

    // The face waits above the picture (awake, so its eye can be found by name) and drops
    // in; its picture sits one unit over the parent's landing point.
    GameObject& facial =
        kit::element(s, l, {.name = "FacialParent", .at = {0, 800}, .size = {10, 10}});
    Transform& f = facial.transform();
    kit::image(s, f, {.name = "Face", .sprite = "logo_face", .at = {0, 100}, .size = {240, 220}});
    kit::image(s, f,
               {.name = "Open-Eye", .sprite = "logo_eyes_open", .at = {0, 132}, .size = {130, 56}});

    Transform& name =
        kit::element(s, l, {.name = "NameParent", .at = {0, -260}, .size = {700, 140}}).transform();
    squash_y(logo_part(s, "Bram", name, "logo_word_snack", {-1.8f, 0}, {380, 140}), 0.8f);
    squash_y(logo_part(s, "glomp", name, "logo_word_shack", {1.8f, 0}, {380, 140}), 0.8f);

    logo.add_component<game::SplashAnimation>().FacialParent = &facial;
}

void build_splash(Scene& s) {
    engine::Camera& cam = kit::camera(s, {.size = 4.5f, .background = {1.0f, 0.85f, 0.3f, 1}});
    cam.transform().set_position({0, -0.9f, -10});
    cam.game_object().add_component<game::MultiRez>();
    kit::sprite(s, {.name = "Backdrop", .sprite = "splash_rays", .at = {0, -0.9f, 0}});

    build_logo(s);

    Transform& u = kit::canvas(s, {.name = "Splash_Canvas"}).transform();
    Image& bar =
        kit::loading_bar(s, u, {.name = "Splash_Bar", .anchor = {0.5f, 0.1f}, .size = {520, 52}});
    bar.set_fill_amount(0);

    auto& splash = s.create("Splash").add_component<game::Splash>();
    splash.fill = &bar;
}

}  // namespace

SNACK_SCENE("SplashScene", build_splash);
