#pragma once
// The road without its play, which the routes and the drive home's backdrop share: the camera
// that follows the vehicle, the scrolling sky and hills behind, the ground with a fence at
// each end, the start sign and the finish flag.

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game/scenes/drive/route_table.h"

namespace game {
class GamePlayBgSound_Controll;
}

namespace game::drive {

inline constexpr float kViewHalfHeight = 6.5f;

engine::Camera& route_world(engine::Scene& s, const RouteDef& r);

// The drive's music, "Drive_Music": one of the drive's tunes while the "Music" switch is on.
GamePlayBgSound_Controll& drive_music(engine::Scene& s);

}  // namespace game::drive
