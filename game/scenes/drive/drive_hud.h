#pragma once
// The drive's on-screen controls: brake and gas pedals in the bottom corners, the jump button
// beside the gas, the speedometer dial between them, the fuel gauge and the distance bar along
// the top, and the pause button with its menu. Everything the bubble play clears off the
// screen at the finish is listed in `controls`.

#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/drive/CarInput.h"

namespace game::drive {

struct DriveHud {
    CarInput* input = nullptr;
    engine::Button* jump = nullptr;
    engine::Slider* fuel = nullptr;
    engine::Text* fuel_text = nullptr;
    engine::Slider* distance = nullptr;
    engine::Text* distance_text = nullptr;
    engine::GameObject* pause = nullptr;       // carries Pause
    engine::GameObject* pause_menu = nullptr;  // hidden until paused
    std::vector<engine::GameObject*> controls;
};

// In a run started from the drive's home, the pause menu's way out leads back there; in
// other runs it offers both the drive's home ("Exit_Btn") and the hub ("Home_Btn").
DriveHud drive_hud(engine::Scene& s, engine::Transform& canvas, const char* vehicle_icon,
                   bool home_run = false);

}  // namespace game::drive
