/*
 * Advances a progress bar by frame time and loads the main scene on the first update that finds it
 * full; the bar is a timer and measures no real loading.
 */
#include "game/shell/start/LoadingScene.h"

#include <cmath>
#include <string>

#include "engine/render/camera.h"

namespace game {

void LoadingScene::start() {
    if (engine::Camera* cam = engine::Camera::main()) cam->forced_aspect = 1.5f;
    if (LoadingBar) LoadingBar->set_fill_amount(0);
    // At 0.45 per second an empty bar is full after about 2.2 s.
    LoadingTime = 0.45f;
}

void LoadingScene::update() {
    if (!LoadingBar) return;
    float fill = LoadingBar->fill_amount();
    if (fill < 1) {
        LoadingBar->set_fill_amount(fill +
                                    LoadingTime * static_cast<float>(engine::time().delta_time));
    } else if (!barFilled) {
        // Set before the load so that later updates, which still find the bar full, do not ask for
        // the scene again.
        barFilled = true;
        engine::runtime().load_scene("MainScene");
    }
    if (percentageText)
        percentageText->text = std::to_string(std::lround(LoadingBar->fill_amount() * 100.0f));
}

}  // namespace game
