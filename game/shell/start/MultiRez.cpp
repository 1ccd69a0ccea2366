/*
 * Turns the screen's rounded aspect ratio into a camera size when the scene starts. apply sends
 * ratios of 1.9 and above to tall_screen and picks a fixed size for the others, with one band left
 * as the scene set it.
 */
#include "game/shell/start/MultiRez.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "game/shell/start/scene_flow.h"

namespace game {

namespace {
void match_height(const engine::Ref<engine::CanvasScaler>& s) {
    if (s) s->match_width_or_height = 1;
}
}  // namespace

void MultiRez::start() {
    apply(rounded_aspect(engine::Screen::width(), engine::Screen::height()));
}

void MultiRez::apply(double r) {
    engine::Camera* cam = engine::Camera::main();
    // Tested before the camera check because the black-layer variant of tall_screen needs no
    // camera.
    if (r >= 1.9) {
        tall_screen();
        return;
    }
    if (!cam) {
        SNACK_WARN("MultiRez: no main camera to fit");
        return;
    }
    // The bands are tried in rising order, so each test relies on the earlier ones having failed.
    // For example 1.25 gives 4.7 and a moved camera, 1.33 gives 4.8, 1.5 gives 4.2, 1.6 gives 4.0,
    // and 1.78 changes nothing.
    if (r < 1.3) {
        cam->orthographic_size = 4.7f;
        cam->transform().set_position({0.65f, 0, -10});
    } else if (r < 1.4) {
        cam->orthographic_size = 4.8f;
    } else if (r <= 1.5) {
        cam->orthographic_size = 4.2f;
    } else if (r <= 1.6) {
        cam->orthographic_size = 4.0f;
    } else if (r < 1.7) {
        cam->orthographic_size = 3.8f;
    } else if (r < 1.8) {
        // 16:9 and its neighbours: the scene's own size is right.
    } else {
        cam->orthographic_size = 3.5f;
    }
}

void MultiRez::tall_screen() {
    // This variant leaves the camera and canvasObj3 untouched.
    if (notstreach) {
        if (blackLayer) blackLayer->set_active(true);
        match_height(canvasObj1);
        match_height(canvasObj2);
        return;
    }
    if (engine::Camera* cam = engine::Camera::main()) {
        cam->orthographic_size = 3.6f;
        cam->forced_aspect = 16.0f / 9.0f;
    } else {
        SNACK_WARN("MultiRez: no main camera to fit");
    }
    match_height(canvasObj1);
    match_height(canvasObj2);
    match_height(canvasObj3);
}

}  // namespace game
