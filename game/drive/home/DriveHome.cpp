/*
 * Runs the drive's start screen: it opens one pop-up at a time, routes the back key and launches a
 * run. The static openPanel outlives the scene, so start can show the same pop-up again after a
 * reload, while homeRun tells the spawner to use the vehicle chosen here. Once Play has begun
 * loading, leaving_ makes open, Back and Play do nothing.
 */
#include "game/drive/home/DriveHome.h"

#include "engine/input/input.h"
#include "engine/tween/fluent.h"
#include "engine/ui/button.h"
#include "game/drive/home/DriveShop.h"
#include "game/shell/session/show.h"
#include "game/shell/sound/Sound_Effect.h"
#include "game/shell/start/scene_flow.h"

namespace game {

namespace {

void click() {
    engine::GameObject* manager = engine::find("Sound_Manager");
    if (auto* fx = manager ? manager->get_component<Sound_Effect>() : nullptr)
        fx->Click_SoundPlay();
}

}  // namespace

void DriveHome::start() {
    // Being here ends any run that was started from here.
    homeRun = false;
    // After the backdrop's own restart the pop-up that was open stays open, quietly.
    show_only(openPanel);
    if (openPanel < 0 && playVoice) playVoice->play();
}

// Index -1 matches no panel, so it hides them all and brings the title back. The play hint is put
// away with the first pop-up and not shown again here.
void DriveHome::show_only(int which) {
    for (std::size_t i = 0; i < panels.size(); ++i)
        show(panels[i], static_cast<int>(i) == which);
    show(title, which < 0);
    if (which >= 0) show(playHint, false);
}

void DriveHome::update() {
    if (engine::Input::get_key_up(engine::Key::escape)) Back();
}

// Looks at the panels themselves rather than openPanel; unset slots count as closed.
bool DriveHome::panel_open() const {
    for (const auto& p : panels)
        if (p && p->active_self()) return true;
    return false;
}

void DriveHome::open(Panel which) {
    if (leaving_) return;
    click();
    openPanel = which;
    show_only(which);
    engine::GameObject* p = panels[static_cast<std::size_t>(which)].get();
    if (p) {
        // Pop-ups open from nothing with a bounce.
        p->transform().set_local_scale({0.01f, 0.01f, 1});
        engine::tween::scale(p->transform(), engine::Vec3{1, 1, 1}, 0.3f)
            .ease(engine::Ease::OutBack);
    }
    show(title, false);
    if (popSound) popSound->play();
    if (auto& voice = panelVoices[static_cast<std::size_t>(which)]) voice->play();
}

void DriveHome::Close_Panel() {
    click();
    openPanel = -1;
    show_only(-1);
}

void DriveHome::Back() {
    if (leaving_) return;
    if (panel_open()) {
        Close_Panel();
        return;
    }
    if (homeButton)
        if (auto* b = homeButton->get_component<engine::Button>()) b->click();
}

void DriveHome::Play() {
    if (leaving_) return;
    click();
    const char* road = DriveShop::kRouteScenes[DriveShop::chosen_route()];
    // Cleared so that coming home after the run shows no pop-up.
    openPanel = -1;
    // Set before the load because vehicle_for_run reads it in the road scene; taken back below if
    // the load returns false.
    homeRun = true;
    leaving_ = load_through_panel(loadingPanel.get(), road, "DriveHome");
    if (!leaving_) homeRun = false;
}

void DriveHome::describe(engine::ClassBuilder<DriveHome>& b) {
    b.method("Play", &DriveHome::Play)
        .method("Open_Routes", &DriveHome::Open_Routes)
        .method("Open_Vehicles", &DriveHome::Open_Vehicles)
        .method("Open_Upgrades", &DriveHome::Open_Upgrades)
        .method("Open_Settings", &DriveHome::Open_Settings)
        .method("Close_Panel", &DriveHome::Close_Panel)
        .method("Back", &DriveHome::Back)
        .static_field("homeRun", &homeRun)
        .static_field("openPanel", &openPanel)
        .property(
            "panelOpen", [](const DriveHome& h) { return h.panel_open(); },
            [](DriveHome&, bool) {});
}

}  // namespace game
