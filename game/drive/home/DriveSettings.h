#pragma once
// The drive home's settings: music and effect sounds on or off (the saved "Music" and
// "ClickSound" every scene reads), the engine's volume ("EngineVolume", which each vehicle
// takes as it starts) in four steps shown as pips, and the master mute over everything.
// Each switch shows its state by its picture, not by colour alone.

#include <array>

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace game {

class GamePlayBgSound_Controll;

class DriveSettings : public engine::Component {
    SNACK_CLASS(DriveSettings)
  public:
    static constexpr std::array<float, 4> kEngineSteps = {0, 0.37f, 0.74f, 1};

    // The saved engine volume; the game's own 0.74 until a grown-up or child changes it.
    static float engine_volume();
    // The step (0 … 3) nearest the saved engine volume.
    static int engine_step();

    engine::Ref<engine::Image> musicPicture, effectsPicture, mutePicture;
    std::array<engine::Ref<engine::Image>, 3> enginePips{};
    engine::Ref<GamePlayBgSound_Controll> music;

    void on_enable() override { refresh(); }

    void Toggle_Music();
    void Toggle_Effects();
    // Louder by a step; from the loudest back to silent.
    void Engine_Volume();
    void Toggle_Mute();
    void refresh();

    static void describe(engine::ClassBuilder<DriveSettings>& b);
};

}  // namespace game
