#pragma once
// A handle to one running tween, with the fluent chain:
//
//   tween::move(transform(), {1, 2, 0}, 0.5f).ease(Ease::OutBounce).loops(2, LoopType::Yoyo)
//       .delay(0.2).on_complete([this] { ... });
//
// A handle outliving its tween (finished, killed, owner destroyed) is harmless: every call
// on it does nothing and is_active() is false. An empty handle behaves the same.

#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine {

class TweenEngine;

class Tween {
  public:
    Tween() = default;

    Tween& ease(Ease e);
    // count passes in all (-1: for ever); Yoyo counts each way as a pass.
    Tween& loops(int count, LoopType type = LoopType::Restart);
    // Seconds before it starts; only before it has started.
    Tween& delay(double seconds);
    // Runs once, after the last pass; not when the tween is killed or its owner destroyed.
    Tween& on_complete(std::function<void()> f);
    // Real time instead of game time (runs on at time scale 0).
    Tween& set_unscaled(bool on = true);
    Tween& pause();
    Tween& play();
    // Ends it now; with complete it first lands on its final value and runs on_complete.
    void kill(bool complete = false);

    bool is_active() const;
    bool is_playing() const;
    explicit operator bool() const { return is_active(); }

  private:
    friend class TweenEngine;
    Tween(std::uint32_t index, std::uint64_t serial) : index_(index), serial_(serial) {}
    static TweenEngine* engine();

    std::uint32_t index_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
