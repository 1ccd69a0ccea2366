/*
 * Runs one drive from start to finish. Three coroutines share the state: run sets up the counters
 * and finds the vehicle, then starts distance, while fuel ticks on its own from the start. The
 * vehicle calls LevelFinishCheckPoint, which decides whether the finish counts and then either
 * reloads the backdrop or calls finish_once. That sets SmoothFollow2D::isGameOver, which ends the
 * distance loop, and IsFinish, which keeps later reports from finishing again.
 */
#include "game/drive/GameManager.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/fx/particle_system.h"
#include "engine/physics/rigidbody2d.h"
#include "game/drive/CarController.h"
#include "game/drive/SmoothFollow2D.h"
#include "game/play/BubbleLoad.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/session/show.h"

namespace game {

namespace {

constexpr double kDistanceTick = 0.01;
constexpr double kLevelCompleteDelay = 1;

// The route scenes whose wheels throw dust the colour of their ground.
constexpr std::array<const char*, 9> kGroundColouredScenes = {
    "Snow_GamePlay",  "Forest_GamePlay",  "City_GamePlay",    "Racing_GamePlay",  "Beach_GamePlay",
    "Candy_GamePlay", "Country_GamePlay", "IcCream_GamePlay", "Mountain_GamePlay"};

bool ground_coloured(const std::string& scene) {
    for (const char* name : kGroundColouredScenes)
        if (scene == name) return true;
    return false;
}

// Rounds down, so 12.9 shows as 12 and a unit counts only once it is fully driven.
std::string whole(float v) {
    return std::to_string(static_cast<long long>(std::floor(v)));
}

}  // namespace

void GameManager::awake() {
    IsEndless = false;
    if (levelComplete_image) levelComplete_image->set_enabled(false);
}

void GameManager::start() {
    start_routine(run());
    start_routine(fuel());
}

engine::Routine GameManager::run() {
    if (DistanceTXT) DistanceTXT->text = "0";
    IsFinish = false;
    // With no fireworks the index stays 0, which the bounds check in finish_once rejects.
    if (!fireWorks.empty())
        RandomGenearteParticle = engine::random().range(0, static_cast<int>(fireWorks.size()));
    targetDistance = 600;
    if (DitanceSlider) DitanceSlider->max_value = static_cast<float>(targetDistance);
    // The counter shows the kitchen balance, which is what the coins on the road pay into.
    if (CoinTXT) CoinTXT->text = std::to_string(engine::prefs().get_int(keys::TotalCoin));
    // The spawner creates the vehicle in its own start, so the search by tag waits until the
    // starts of this frame have had their turn.
    co_await engine::end_of_frame();

    player = engine::runtime().find_with_tag("Car");
    Started = true;
    if (player && ground_coloured(engine::runtime().active_scene().name()))
        if (auto* car = player->get_component<CarController>(); car && car->wheelParticle)
            car->wheelParticle->main.start_color = groundColor;
    start_routine(distance());
}

engine::Routine GameManager::fuel() {
    for (;;) {
        co_await engine::wait(FuelTime);
        // With the default values 0.35 goes every 0.6 seconds: after 285 steps, about 171 seconds,
        // 0.25 of 100 is left and the text reads 0. The next step gives -0.1, and from there the
        // text is no longer rewritten.
        TotalFuel -= FuelVal;
        if (FuelSlider) FuelSlider->set_value(TotalFuel);
        // An empty tank stops nothing; the gauge just stays at the bottom.
        if (TotalFuel >= 0 && FuelTXT) FuelTXT->text = whole(TotalFuel);
    }
}

engine::Routine GameManager::distance() {
    while (!SmoothFollow2D::isGameOver) {
        if (player) {
            float x = player->transform().position().x;
            // Only a new furthest point counts: after reaching 40, rolling back to 35 leaves the
            // counter and slider at 40.
            if (x >= DistanceTemp) {
                if (DistanceTXT) DistanceTXT->text = whole(x);
                DistanceTemp = x;
                if (DitanceSlider) DitanceSlider->set_value(x);
            }
        }
        co_await engine::wait(kDistanceTick);
    }
}

void GameManager::LevelFinishCheckPoint() {
    if (!player) return;
    float x = player->transform().position().x;
    float target = static_cast<float>(targetDistance);
    if (x < target) return;
    // The motor stops at the target, so a vehicle may come to rest before the line: standing
    // past the target is as good as crossing it.
    auto* body = player->get_component<engine::Rigidbody2D>();
    bool at_rest = body && body->velocity().length() < kAtRest;
    // With a target of 600, x = 603 finishes only below a speed of 0.3, while x = 606 finishes at
    // any speed. Without a body at_rest is false, so only the roll-on distance counts.
    if (x < target + kFinishRollOn && !at_rest) return;

    if (engine::runtime().active_scene().name() == kBackdropScene) {
        // The backdrop drives round again, once per run however often the vehicle reports.
        if (!reloading_) engine::runtime().load_scene(kBackdropScene);
        reloading_ = true;
        return;
    }
    if (!IsFinish) finish_once();
}

// Relies on its caller to check IsFinish first. A player without a CarController still gets the
// menu and fireworks; only the vehicle steps are skipped.
void GameManager::finish_once() {
    ++finishes_;
    auto* car = player ? player->get_component<CarController>() : nullptr;
    if (BubbleLoad::instance) BubbleLoad::instance->pointLoadBubble();
    if (car) {
        car->maxSpeed = 0;
        car->motorPower = 0;
    }
    show(youWinMenu, true);
    if (car) {
        if (car->wheelParticle) car->wheelParticle->game_object().set_active(false);
        if (car->smoke) car->smoke->game_object().set_active(false);
    }
    SmoothFollow2D::isGameOver = true;
    if (RandomGenearteParticle >= 0 && RandomGenearteParticle < static_cast<int>(fireWorks.size()))
        show(fireWorks[static_cast<std::size_t>(RandomGenearteParticle)], true);
    if (levelComplete_image) levelComplete_image->set_enabled(true);
    IsFinish = true;
    invoke("ScecondActivation", kLevelCompleteDelay);
    if (car && car->EngineSoundS) car->EngineSoundS->volume = 0;
    if (isCrowd && crowd) crowd->play();
    isCrowd = false;
    if (engine::prefs().get_int(keys::SelectedTry) == 1) show(nextLevelButton, false);
}

void GameManager::ScecondActivation() {
    show(Level_complete, true);
}

}  // namespace game
