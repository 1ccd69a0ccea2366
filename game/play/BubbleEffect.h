#pragma once
// Bubbles rising across the screen in five waves once the spawner is switched on. Each wave
// starts a few bubbles at the spawn points (the first point is only a target), and each
// bubble drifts up and sideways for 10 to 12 s. Coin bubbles are named "CoinBubble_1",
// "CoinBubble_2", … and the rest "Bubble_1", … in the order they appear.

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/prefab.h"

namespace game {

class BubbleEffect : public engine::Component {
    SNACK_CLASS(BubbleEffect)
  public:
    static constexpr double kFirstWave = 0.2, kWaveEvery = 3, kWavesFor = 15;
    static constexpr double kLifetime = 8;
    static constexpr const char* kCoinBubble = "CoinBubble";

    static inline engine::Ref<BubbleEffect> Instance;

    std::vector<engine::Ref<engine::GameObject>> _SpawnPoint;
    std::vector<engine::Prefab> _Bubble_Pref;  // a template named "CoinBubble" pays a coin
    std::string _KissSprt;

    void on_enable() override;

    void StartBubbleForBathScene();
    void StartInvoking();
    void StopInvoking();
    void StarBubbling();
    void InstantiateBubble();

    int made() const { return made_; }

    static void describe(engine::ClassBuilder<BubbleEffect>& b) {
        b.method("StartBubbleForBathScene", &BubbleEffect::StartBubbleForBathScene)
            .method("StartInvoking", &BubbleEffect::StartInvoking)
            .method("StopInvoking", &BubbleEffect::StopInvoking)
            .method("StarBubbling", &BubbleEffect::StarBubbling)
            .method("InstantiateBubble", &BubbleEffect::InstantiateBubble)
            .field("made", &BubbleEffect::made_)
            .static_value("Instance", [] { return engine::Value{static_cast<bool>(Instance)}; });
    }

  private:
    engine::Routine instantiate_bubble();
    engine::GameObject* spawn(std::size_t point);
    bool begun_ = false;
    int made_ = 0, coin_bubbles_ = 0, plain_bubbles_ = 0;
};

// The tap handler on each bubble: a kiss where it was, and a coin from a coin bubble, paid
// once however often the bubble is tapped before it goes.
class BubbleBtn : public engine::Component {
    SNACK_CLASS(BubbleBtn)
  public:
    static constexpr double kGoneAfter = 1;

    void OnClickSimpleBubble();
    void OnClickCoinBubble();
    void DestroyObj();

    bool tapped() const { return tapped_; }

    static void describe(engine::ClassBuilder<BubbleBtn>& b) {
        b.method("OnClickSimpleBubble", &BubbleBtn::OnClickSimpleBubble)
            .method("OnClickCoinBubble", &BubbleBtn::OnClickCoinBubble)
            .method("DestroyObj", &BubbleBtn::DestroyObj)
            .field("tapped", &BubbleBtn::tapped_);
    }

  private:
    engine::Routine pop(bool pays);
    bool tapped_ = false;
};

// A bubble popped by a press: a burst in the manager's colour, counted.
class BubbleClick : public engine::Component {
    SNACK_CLASS(BubbleClick)
  public:
    engine::Prefab hit;

    void start() override;
    void on_mouse_down() override;

  private:
    engine::Color colour_{1, 1, 1, 1};
};

// A bubble the vehicle bursts by driving through it.
class Bubble_Blast : public engine::Component {
    SNACK_CLASS(Bubble_Blast)
  public:
    engine::Prefab hit;

    void on_trigger_enter_2d(engine::Collider2D& other) override;
};

// Pops its object in: from nothing to full size with a bounce.
class SoapBubbleEffect : public engine::Component {
    SNACK_CLASS(SoapBubbleEffect)
  public:
    void start() override;
};

}  // namespace game
