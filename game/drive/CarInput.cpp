#include "game/drive/CarInput.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/drive/CarController.h"
#include "game/drive/MultiPlayer_Controller.h"
#include "game/drive/SpeedMeter_Controller.h"
#include "game/drive/StartPoint1.h"
#include "game/shell/session/show.h"

namespace game {

namespace {
bool in_backdrop() {
    return engine::runtime().active_scene().name() == "Main_Page";
}
}  // namespace

void CarInput::start() {
    engine::runtime().set_time_scale(1);
    isSpeedUp = false;
    isSpeedDown = false;
    start_routine(find_vehicle());
}

engine::Routine CarInput::find_vehicle() {
    co_await engine::wait(kFindDelay);
    if (in_backdrop()) {
        if (StartPoint1::instance) carController = StartPoint1::instance->playerCar;
    } else if (MultiPlayer_Controller::instance) {
        carController = MultiPlayer_Controller::instance->playerCar;
    }
    if (!carController) {
        SNACK_TRACE("CarInput: no vehicle to drive; the pedals do nothing");
        co_return;
    }
    // The thumb that has rested on a pedal since before the vehicle came drives it now.
    if (held_early_ > 0) Gas();
    if (held_early_ < 0) Brake();
    held_early_ = 0;
    if (!isSpeedUp && gasPrompt) gasPrompt->play();
}

bool CarInput::race_started() const {
    return MultiPlayer_Controller::instance && MultiPlayer_Controller::instance->isRace;
}

void CarInput::Gas() {
    if (!carController) {
        held_early_ = 1;
        return;
    }
    if (MultiPlayer_Controller::instance) MultiPlayer_Controller::instance->isRace = true;
    carController->HoriTemp = 1;
    carController->speed = 1;
    isSpeedUp = true;
    show(gasHint, false);
}

void CarInput::Brake() {
    if (!carController) held_early_ = -1;
    if (!carController || !race_started()) return;
    carController->HoriTemp = -1;
    carController->speed = -1;
    isSpeedDown = true;
}

void CarInput::ReleaseGasBrake() {
    held_early_ = 0;
    if (!carController || !race_started()) return;
    carController->HoriTemp = 0;
    isSpeedUp = false;
    isSpeedDown = false;
}

void CarInput::update() {
    if (in_backdrop() || !carController) return;
    // The arrow keys drive the vehicle directly; the right arrow starts the race as the gas
    // pedal does, so the hand pointing at the pedal goes and the needle follows the keys too.
    float axis = engine::Input::get_axis("Horizontal");
    if (axis > 0) {
        if (MultiPlayer_Controller::instance) MultiPlayer_Controller::instance->isRace = true;
        show(gasHint, false);
    }
    if (!SpeedMeter_Controller) return;
    // The needle follows the speed while the gas is held, and settles back to rest after.
    if (isSpeedUp || axis != 0 || SpeedMeter_Controller->angle() < 0)
        SpeedMeter_Controller->show_speed(carController->speed);
}

void Pedal::on_pointer_down(const engine::PointerEvent&) {
    if (!panel) return;
    held_ = true;
    gas ? panel->Gas() : panel->Brake();
}

void Pedal::on_pointer_up(const engine::PointerEvent&) {
    if (!panel || !held_) return;
    held_ = false;
    panel->ReleaseGasBrake();
}

void Pedal::on_disable() {
    if (held_ && panel) panel->ReleaseGasBrake();
    held_ = false;
}

}  // namespace game
