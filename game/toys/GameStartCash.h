#pragma once
// The play coins of a toy scene: a child always enters with at least five toy coins, and five
// of them drop from the coin bar onto the coin tray, each paid from "Coins". They can be
// picked up and played with; they spring back when let go.

#include <vector>

#include "engine/core/engine.h"
#include "game/toys/ShelveManager.h"

namespace game {

class GameStartCash : public engine::Component {
    SNACK_CLASS(GameStartCash)
  public:
    const engine::Prefab* _CoinPrefeb = nullptr;  // child 0 has a 3D box, child 1 a hint hand
    std::vector<engine::Ref<engine::GameObject>> _GeneratePos;
    std::vector<int> _RendomPos{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // sized to the places at start
    engine::Ref<engine::GameObject> _CoinBar;
    std::vector<engine::Ref<engine::GameObject>> _DisableCollider;

    static constexpr int kLeast = 5;
    static constexpr int kDropped = 5;

    void start() override;
    int dropped() const { return dropped_; }
    void DisableCollider();
    void EnableCollider();

    static void describe(engine::ClassBuilder<GameStartCash>& b);

  private:
    engine::Routine drop();
    void switch_colliders(bool on);
    engine::Ref<ShelveManager> shelf_;  // the shelf frozen while the coins drop
    int dropped_ = 0;
};

}  // namespace game
