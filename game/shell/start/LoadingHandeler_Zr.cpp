#include "game/shell/start/LoadingHandeler_Zr.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/services/services.h"

namespace game {

void LoadingHandeler_Zr::start() {
    engine::Services::ads().hide_banner();
    loadingButton = game_object().get_component<engine::Button>();
    if (IsForCrossPromotion) return;
    if (slider) slider->set_fill_amount(0);
    progress = 0;
    if (loadingButton) loadingButton->interactable = false;

    sceneLoad = begin_load();
    if (!sceneLoad) return;  // the reason is already on the log; the panel stays put
    sceneLoad->allow_scene_activation = false;
    engine::Services::ads().show_medium_rectangle();
    start_routine(fill_bar());
}

std::shared_ptr<engine::AsyncLoad> LoadingHandeler_Zr::begin_load() {
    engine::Engine& rt = engine::runtime();
    if (sceneUnloking == SceneUnlocking::FromSceneString) return rt.load_scene_async(sceneName);
    const auto& list = rt.build_list();
    if (sceneIndex < 0 || sceneIndex >= static_cast<int>(list.size())) {
        SNACK_WARN("loading panel '" << name() << "': no scene at build position " << sceneIndex);
        return nullptr;
    }
    return rt.load_scene_async(list[static_cast<std::size_t>(sceneIndex)]);
}

engine::Routine LoadingHandeler_Zr::fill_bar() {
    // The bar's own value when there is a bar, so a panel without one still moves on.
    float fill = 0;
    while (fill < 1) {
        co_await engine::wait_realtime(kTick);
        progress = sceneLoad->progress() / kProgressDivisor;
        fill = std::min(1.0f, fill + progress);
        if (slider) {
            slider->set_fill_amount(fill);
            fill = slider->fill_amount();
        }
        if (sliderText) sliderText->text = std::to_string(static_cast<int>(fill * 100.0f)) + "%";
    }
    co_await engine::wait_realtime(kSettle);
    if (loadingButton) loadingButton->interactable = true;
    if (loadingText) loadingText->set_active(false);
    if (tapText) tapText->set_active(true);
    co_await engine::wait_realtime(kTapWindow);
    CallToNextScene();
}

void LoadingHandeler_Zr::LoadNextScene() {
    go_on();
}

void LoadingHandeler_Zr::CallToNextScene() {
    go_on();
}

void LoadingHandeler_Zr::go_on() {
    engine::Services::ads().show_banner();
    start_routine(activate());
}

engine::Routine LoadingHandeler_Zr::activate() {
    // Our runtime has no collector to run and keeps no unused assets, so letting the
    // preloaded scene in is all there is to do.
    if (sceneLoad) sceneLoad->allow_scene_activation = true;
    co_return;
}

void LoadingHandeler_Zr::on_disable() {
    engine::Services::ads().hide_medium_rectangle();
}

void LoadingHandeler_Zr::on_destroy() {
    engine::Services::ads().hide_medium_rectangle();
}

}  // namespace game
