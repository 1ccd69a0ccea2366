#include "game/drive/SpeedMeter_Controller.h"

#include <algorithm>
#include <cmath>

namespace game {

void SpeedMeter_Controller::show_speed(float speed) {
    CheckSpeedo = speed;
    // Backwards is speed too: the needle never swings below the dial's zero.
    angle_ = std::max(kDegreesPerSpeed * std::fabs(speed), kLowestAngle);
    if (needle) needle->transform().set_local_euler_angles({0, 0, angle_});
}

}  // namespace game
