#pragma once
// The claw machine of a machine scene: the move counters, the counted grab (down, close on a
// gift, up, over to the chute, open), the counted shuffle, the bought moves and the first
// visit's tutorial. The newest machine is the scene's.

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace game {

class ClawMachineHandler : public engine::Component {
    SNACK_CLASS(ClawMachineHandler)
  public:
    static inline engine::Ref<ClawMachineHandler> Instance;

    using Obj = engine::Ref<engine::GameObject>;
    Obj _ClawArm;  // the carriage; child 0's child 0 holds the left and the right arm
    float _R_ArmAngle = 30;
    float _L_ArmAngle = -30;
    Obj _Handle;       // the joystick, with its 2D box; child 0 is the stick
    Obj _MoveDownBtn;  // the grab button
    std::vector<const engine::Prefab*> _Gifts;  // this machine's ten gift templates
    Obj _ClawMoveText, _ShuffleMoveText;        // UI texts; their parents are the counter panels
    int _ClawMoveCount = 15;
    int _ShuffleMoveCount = 12;
    std::vector<Obj> _ClawItem;  // the claw's own colliders

    // The carriage's reach and its two heights.
    static constexpr float kLeft = -0.71f, kRight = 4.71f;
    static constexpr float kUp = 4.05f, kDown = 1.86f;
    static constexpr float kDropX = -0.53f;  // over the chute
    static constexpr int kMovesBought = 2;
    static constexpr int kMovePrice = 40;

    void awake() override;
    void start() override;
    void on_destroy() override;

    void OnClickPicToy();
    void ShuffleGift();
    void AddClawMoveToGame();
    void AddShuffleMoveToGame();
    void GiveClaw2MoveWithCoin();
    void SetClaw_ShuffleText();
    void DisableClawItem();
    void EnableClawItem();
    void OnClickBtnRight();
    void OnClickBtnLeft();
    void OnReleaseHandle();
    void OnClickPlayBtn();
    void StopSound();

    // Loads the templates of this machine's gifts once; the gift board asks before it fills
    // the case.
    void load_gifts();
    int selected_machine() const { return _SelectedMachine; }
    bool busy() const { return grabbing_ || shuffling_; }
    engine::GameObject* left_arm() const { return _LeftArm.get(); }
    engine::GameObject* right_arm() const { return _RightArm.get(); }

    static void describe(engine::ClassBuilder<ClawMachineHandler>& b);

  private:
    engine::Routine grab();
    engine::Routine shuffle();
    engine::Routine demonstration();
    void turn_arms(float right, float left, float seconds, bool bounce);
    void set_arm_colliders(bool trigger, bool enabled);
    void set_controls(bool on);
    void release_gift(engine::GameObject& gift);
    void tilt(float degrees);
    void set_up_controls();

    Obj _RightArm, _LeftArm;
    int _SelectedMachine = 1;
    bool grabbing_ = false;
    bool shuffling_ = false;
};

}  // namespace game
