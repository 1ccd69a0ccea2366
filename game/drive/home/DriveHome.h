#pragma once
// The drive's home: behind it a vehicle drives itself over the hills; in front, the big Play
// button, and beside it the road map, the garage, the upgrades and the settings, each a
// pop-up that closes with its cross or the back key. The back key with no pop-up open takes
// the home button's way back to the hub.
//
// Play starts the chosen road with the chosen vehicle as a run of its own: no order, no
// judges, the kitchen's order left as it was; every way out of that run (the win menu, the
// pause menu, the back key) comes back here, where the run ends.

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class DriveHome : public engine::Component {
    SNACK_CLASS(DriveHome)
  public:
    // A run started here is under way (kept from Play until this home shows again).
    static inline bool homeRun = false;
    // The pop-up open when the backdrop started over (the scene reloads at each finish), so a
    // child choosing in the garage is not thrown out of it; -1: none.
    static inline int openPanel = -1;

    enum Panel : int { routes, vehicles, upgrades, settings };
    static constexpr std::size_t kPanels = 4;

    std::array<engine::Ref<engine::GameObject>, kPanels> panels{};
    std::array<engine::Ref<engine::AudioSource>, kPanels> panelVoices{};
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> homeButton;  // carries Home_Btn
    engine::Ref<engine::GameObject> playHint;
    engine::Ref<engine::GameObject> title;  // put away while a pop-up shows its own
    engine::Ref<engine::AudioSource> playVoice, popSound;

    void start() override;
    void update() override;

    void Play();
    void Open_Routes() { open(routes); }
    void Open_Vehicles() { open(vehicles); }
    void Open_Upgrades() { open(upgrades); }
    void Open_Settings() { open(settings); }
    void Close_Panel();
    void Back();

    bool panel_open() const;
    static void describe(engine::ClassBuilder<DriveHome>& b);

  private:
    void open(Panel p);
    void show_only(int which);
    bool leaving_ = false;
};

}  // namespace game
