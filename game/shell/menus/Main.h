#pragma once
// The main menu of the hub: play, rate, more games, privacy, sound on and off, and the
// fold-out row of extra buttons.

#include "engine/core/engine.h"

namespace game {

class Main : public engine::Component {
    SNACK_CLASS(Main)
  public:
    engine::Ref<engine::GameObject> Exit_Panel_Pop_Up;
    engine::Ref<engine::GameObject> All_Btn;
    engine::Ref<engine::GameObject> Other_Btn;  // the fold-out row
    engine::Ref<engine::GameObject> New_Loading_Panel;
    engine::Ref<engine::GameObject> Sound_on;
    engine::Ref<engine::GameObject> Sound_off;

    void start() override;
    void on_enable() override;

    // Level 1 straight away on a fresh install, the level map once a level is unlocked.
    void Play_Btn();
    void Rate_Us_Btn();
    void More_Btn();
    void Privacy_Btn();
    // Sound_On_Btn sits on the "sound is on" icon: pressing it mutes everything.
    void Sound_On_Btn();
    void Sound_Off_Btn();
    void Menu_Btn();

    static void describe(engine::ClassBuilder<Main>& b) {
        b.method("Play_Btn", &Main::Play_Btn)
            .method("Rate_Us_Btn", &Main::Rate_Us_Btn)
            .method("More_Btn", &Main::More_Btn)
            .method("Privacy_Btn", &Main::Privacy_Btn)
            .method("Sound_On_Btn", &Main::Sound_On_Btn)
            .method("Sound_Off_Btn", &Main::Sound_Off_Btn)
            .method("Menu_Btn", &Main::Menu_Btn);
    }
};

}  // namespace game
