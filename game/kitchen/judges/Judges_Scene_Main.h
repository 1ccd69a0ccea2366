#pragma once
// The judges' tasting: the burger carried over from the kitchen sits small on the judges'
// table; the five figures eat, put their hands down, hold up their boards (counted by
// No_Count) and smile at a good score or frown at a poor one; then the stars button slides in.
//
// The figures are three judges, two of them with a companion: 1a and 1b, 2a and 2b, and 3.

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class Judges_Scene_Main : public engine::Component {
    SNACK_CLASS(Judges_Scene_Main)
  public:
    static constexpr double kEating = 3.1;   // seconds the judges eat
    static constexpr float kBoardScale = 1;  // the boards' size once held up
    static constexpr float kStarBtnX = -25;  // where the stars button comes to rest
    static constexpr float kSmilesFrom = 6;  // a score this high makes the judges smile
    static constexpr float kFrownsUpTo = 5;

    using Figure = engine::Ref<engine::GameObject>;
    Figure Ch_1a_Eat_Anim, Ch_1b_Eat_Anim, Ch_2a_Eat_Anim, Ch_2b_Eat_Anim, Ch_3_Eat_Anim;
    Figure Ch_1a_Hand, Ch_1b_Hand, Ch_2a_Hand, Ch_2b_Hand, Ch_3_Hand;
    Figure Ch_1a_Happy_Lip, Ch_1b_Happy_Lip, Ch_2a_Happy_Lip, Ch_2b_Happy_Lip, Ch_3_Happy_Lip;
    Figure Ch_1a_Sad_Lip, Ch_1b_Sad_Lip, Ch_2a_Sad_Lip, Ch_2b_Sad_Lip, Ch_3_Sad_Lip;
    Figure Ch_1a_Normal_Lip, Ch_1b_Normal_Lip, Ch_2a_Normal_Lip, Ch_2b_Normal_Lip, Ch_3_Normal_Lip;
    Figure Ch_1_Points_Board, Ch_2_Points_Board, Ch_3_Points_Board;
    Figure Star_Pop_Btn, Star_Pop_Up;

    // Heard while they eat, when they smile or frown, and the voice that asks for the stars
    // button while the hand points at it.
    engine::Ref<engine::AudioSource> Eat_s, Happy_s, Sad_s, Vo_see_your_stars;
    engine::Ref<engine::GameObject> Star_Hint;

    void awake() override;
    void start() override;
    void Show_Star_Pop_Up_F();

    // The timed routines, started by name as the scene's animation events do.
    void Start_Action();
    void Ch_Eat_Anim();
    void Ch_Stop_Eat_Anim();
    void Sad_Lips_Active();
    void Happy_Lips_Active();
    void Normals_Lip_Deactive();

    // 1 smiling, -1 frowning, 0 not yet judged.
    int mood() const { return mood_; }

    static void describe(engine::ClassBuilder<Judges_Scene_Main>& b);

  private:
    engine::Routine start_action();
    engine::Routine eat();
    engine::Routine stop_eating();
    engine::Routine lips(bool happy);
    engine::Routine normal_lips_off();
    void show_all(Figure Judges_Scene_Main::*const (&group)[5], bool on);
    int mood_ = 0;
    bool shown_stars_ = false;
};

}  // namespace game
