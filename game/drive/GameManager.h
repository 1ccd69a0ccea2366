#pragma once
// The run manager of a route: the distance driven, the fuel that drains with time, the coins
// on the counter and the finish (fireworks, the level-complete picture, the win menu and the
// bubbles). The self-running backdrop scene uses it too, where the finish starts the drive
// over.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

class GameManager : public engine::Component {
    SNACK_CLASS(GameManager)
  public:
    static constexpr const char* kBackdropScene = "Main_Page";
    static constexpr float kFinishRollOn = 6;  // the finish line lies this far past the target
    static constexpr float kAtRest = 0.3f;     // slower than this counts as stopped

    static inline bool IsEndless = false;

    std::vector<engine::Ref<engine::GameObject>> fireWorks;
    engine::Ref<engine::Text> DistanceTXT, CoinTXT, FuelTXT;
    engine::Ref<engine::Slider> FuelSlider, DitanceSlider;
    float TotalFuel = 100;
    float FuelTime = 0.6f;
    engine::Ref<engine::GameObject> youWinMenu;
    int targetDistance = 600;
    engine::Ref<engine::Button> Jump;
    bool IsFinish = false;
    engine::Color groundColor{0.6f, 0.45f, 0.3f, 1};
    engine::Ref<engine::AudioSource> crowd;
    bool isCrowd = true;
    engine::Ref<engine::Image> levelComplete_image;
    engine::Ref<engine::GameObject> Level_complete;
    engine::Ref<engine::GameObject> nextLevelButton;

    void awake() override;
    void start() override;

    // The vehicle reports the target reached on every physics step from then on.
    void LevelFinishCheckPoint();
    void ScecondActivation();

    engine::GameObject* player_object() const { return player.get(); }
    float distance_shown() const { return DistanceTemp; }
    int finishes() const { return finishes_; }
    // Fuel used per step: the garage's fuel upgrade makes the tank last longer.
    float fuel_drain() const { return FuelVal; }
    void set_fuel_drain(float v) { FuelVal = v; }

    static void describe(engine::ClassBuilder<GameManager>& b) {
        b.method("LevelFinishCheckPoint", &GameManager::LevelFinishCheckPoint)
            .method("ScecondActivation", &GameManager::ScecondActivation)
            .field("TotalFuel", &GameManager::TotalFuel)
            .field("FuelTime", &GameManager::FuelTime)
            .field("targetDistance", &GameManager::targetDistance)
            .field("IsFinish", &GameManager::IsFinish)
            .field("isCrowd", &GameManager::isCrowd)
            .field("Started", &GameManager::Started)
            .field("DistanceTemp", &GameManager::DistanceTemp)
            .field("FuelVal", &GameManager::FuelVal)
            .static_field("IsEndless", &IsEndless);
    }

  private:
    engine::Routine run();
    engine::Routine fuel();
    engine::Routine distance();
    void finish_once();

    engine::Ref<engine::GameObject> player;
    bool Started = false;
    float FuelVal = 0.35f;
    int RandomGenearteParticle = 0;
    float DistanceTemp = 0;
    int finishes_ = 0;  // times the finish was handled (once per run)
    bool reloading_ = false;
};

}  // namespace game
