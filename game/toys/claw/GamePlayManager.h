#pragma once
// The gift board of a machine scene: picks the gift to catch, fills the case with four of it
// and six others at shuffled places, shows the target board, drops the gifts in one by one,
// and moves every gift to new places on a shuffle. The newest board is the scene's.

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace game {

class GamePlayManager : public engine::Component {
    SNACK_CLASS(GamePlayManager)
  public:
    static inline engine::Ref<GamePlayManager> Instance;

    using Obj = engine::Ref<engine::GameObject>;
    std::vector<Obj> _GiftSpawnPos;  // spawn places, numbered from 1
    Obj _SpawnObj_Pos;               // the gifts' parent
    std::vector<Obj> _Machine;       // each with a claw machine
    Obj _ShuffleBtn;
    std::vector<std::string> _ShuffleBtnSprt;  // running, ready
    Obj _TargetBoard;                          // its first child holds the icons
    std::vector<Obj> _TagetBoardObj;
    std::string _TargetSprt;
    std::vector<int> _Shuffle_IntArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // template numbers
    std::vector<int> _Shuffle_PosArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // spawn place numbers
    std::vector<engine::Vec3> _TargetObj = std::vector<engine::Vec3>(5);
    bool show_board_at_start = true;

    static constexpr int kTargetCopies = 4;
    static constexpr int kOthers = 6;
    static constexpr float kBoardX = -4.2f, kBoardY = 0.73f;

    void awake() override;
    void start() override;
    void on_destroy() override;

    void ShowTargetBoard();
    void ShuffleGift();
    void AttachRigidBody();
    void SetTargetBoard();
    void SpawnGifts();
    void SpawnSpecialGifts();
    void EnableHomeBtn();
    void PlaySound();
    static void Reshuffle(std::vector<int>& Num);

    // The shuffle button's picture and switch.
    void show_shuffle_button(bool ready);
    // Every gift in the case to the next places of a fresh shuffle.
    void move_gifts();
    int target_template() const { return _Shuffle_IntArray.empty() ? 0 : _Shuffle_IntArray[0]; }

    static void describe(engine::ClassBuilder<GamePlayManager>& b);

  private:
    engine::Routine board();
    engine::Routine drop();
    engine::Routine free_shuffle();
    engine::GameObject* spawn(int template_number, int place_number, const char* mark);
    std::vector<const engine::Prefab*> _SpawnObj;
    Obj _TutorialObj;
    int _ActiveMachine = 1;
};

}  // namespace game
