#pragma once
// The loading panel other scenes add: a full-screen panel with a progress bar, its percentage,
// a "loading" caption, a "tap" caption and the tap button, carrying a LoadingHandeler_Zr.
// It starts hidden and switched off; a caller sets sceneName, shows the panel and enables
// the script:
//
//   auto& panel = add_loading_panel(s, canvas.transform());
//   ... later: panel.sceneName = "1_Machine_Selection";
//              panel.game_object().set_active(true); panel.set_enabled(true);

#include <string>

#include "engine/core/engine.h"
#include "game/shell/start/LoadingHandeler_Zr.h"

namespace game {

struct LoadingPanelSetup {
    std::string name = "Loading_Panel";
    // Already shown and running from the scene's start (a scene that is itself a loading
    // screen), with its target set here.
    bool running = false;
    SceneUnlocking unlocking = SceneUnlocking::FromSceneString;
    std::string scene_name;
    int scene_index = 0;
    // Bar and captions only, low on a see-through panel, for screens with their own picture.
    bool compact = false;
};

LoadingHandeler_Zr& add_loading_panel(engine::Scene& s, engine::Transform& canvas,
                                      const LoadingPanelSetup& setup = {});

}  // namespace game
