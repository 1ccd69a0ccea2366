#pragma once
// The one tween engine of the runtime. Both script facades (hash-argument tweens in
// engine/tween/hash_tween.h, fluent tweens in engine/tween/fluent.h) create their tweens here.
// It advances after routines and delayed calls, before late_update:
//
//   auto& tweens = engine::Engine::current().ensure_module<engine::TweenEngine>();
//
// Every tween has an owner; when the owner is destroyed its tweens end silently (no callback).
// Game-time tweens freeze at time scale 0; unscaled ones run on real time. At the end of each
// pass a tween writes exactly its end value (or, back from a ping-pong leg, its start value).

#include <cstdint>
#include <vector>

#include "engine/core/module.h"
#include "engine/tween/slot_pool.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_desc.h"

namespace engine {

class TweenEngine final : public Module {
  public:
    TweenEngine() = default;
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The engine of the current runtime (made on first use).
    static TweenEngine& get();

    // A tween that starts with the next tween step (one made by a callback during a step waits
    // for the step after). An empty handle, and nothing happens, when the owner is missing or
    // there is nothing to drive (no transform, or a custom prop without getter and setter).
    Tween add(TweenDesc desc);
    // As add, but the owner's tweens of the same group and tag give way to the new one; when
    // one of them has the same key (the same request again) it keeps running instead and is
    // returned.
    Tween add_replacing(TweenDesc desc);

    // All tweens of one owner (of one facade's making, or any); the tweens owned by an object's
    // components count as the object's.
    void pause(const Object& owner, TweenGroup group = TweenGroup::Any);
    void resume(const Object& owner, TweenGroup group = TweenGroup::Any);
    // Ends them; with complete, each first lands on its final value and runs its completion.
    void kill(const Object& owner, bool complete = false, TweenGroup group = TweenGroup::Any);
    int count(const Object& owner, TweenGroup group = TweenGroup::Any) const;
    // Running tweens, all owners.
    std::size_t size() const { return live_; }
    void clear();

    // Advances every tween by one frame: game_dt for game-time tweens, real_dt for unscaled.
    void advance(double game_dt, double real_dt);
    void on_animate(const Time& t) override;

  private:
    friend class Tween;
    using Slot = tween_detail::Slot;

    Slot* find(std::uint32_t index, std::uint64_t serial);
    const Slot* find(std::uint32_t index, std::uint64_t serial) const;
    // The tween's end: lands and completes it first when asked.
    void finish(std::uint32_t index, bool complete);
    void finish_pass(std::uint32_t index);
    void retire(std::uint32_t index);
    void release(std::uint32_t index);
    void flush_retired();
    void drop_released();
    // Indices of the owner's live tweens, taken before any of them is touched.
    std::vector<std::uint32_t> of_owner(const Object& owner, TweenGroup group) const;

    tween_detail::SlotPool pool_;
    // Live records in creation order: tweens advance in this order, so of two tweens driving
    // the same value the newer one writes last and wins.
    std::vector<std::uint32_t> order_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> retired_;   // ended during callbacks; released afterwards
    std::vector<std::uint32_t> released_;  // free once dropped from order_
    std::size_t live_ = 0;
    int busy_ = 0;  // advancing or running callbacks: records are freed afterwards
};

}  // namespace engine
