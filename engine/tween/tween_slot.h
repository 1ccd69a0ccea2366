#pragma once
// The engine's record of one tween. Records are reused, so a new tween allocates only for its
// callbacks, and the per-frame path never calls through std::function for transform props.

#include <cstdint>
#include <memory>

#include "engine/tween/tween_desc.h"

namespace engine::tween_detail {

// Callbacks and custom accessors: allocated only by the tweens that have them.
struct SlotExtra {
    std::function<void()> on_pass;
    std::function<void()> on_complete;
    std::function<void(const TweenValue&)> set;
    std::function<TweenValue()> get;
};

struct Slot {
    Anchor* anchor = nullptr;  // owner's anchor; target null once the owner is destroyed
    Transform* transform = nullptr;
    double elapsed = 0;  // in the current pass
    double duration = 0;
    double delay = 0;       // still to wait before the first pass
    TweenValue start, end;  // of the current pass, forwards
    TweenValue given;       // as described; read when the tween starts
    float shape_a = 0, shape_b = 0;
    int loops_left = 0;  // passes after the current one; -1 for ever
    TweenProp prop = TweenProp::LocalPosition;
    TweenEnd end_rule = TweenEnd::To;
    AngleRule angles = AngleRule::Raw;
    TweenShape shape = TweenShape::Lerp;
    Ease ease = Ease::Linear;
    LoopType loop = LoopType::None;
    TweenGroup group = TweenGroup::Fluent;
    unsigned char tag = 0;
    unsigned char axes = 0xF;
    unsigned char dims = 3;
    bool alive = false;
    bool started = false;
    bool paused = false;
    bool unscaled = false;
    bool only_while_active = false;  // holds while its object is inactive
    bool backwards = false;          // on the return leg of a ping-pong
    bool firing = false;             // inside its own callbacks
    bool retired = false;            // ended; freed when no callback is running
    double speed = 0;
    std::uint64_t key = 0;
    std::uint64_t serial = 0;      // 0 for a free slot
    std::shared_ptr<Anchor> keep;  // keeps `anchor` valid
    // For a tween owned by a component: its object, so pausing or killing the object's tweens
    // reaches it too.
    std::shared_ptr<Anchor> object;
    std::unique_ptr<SlotExtra> extra;
};

// Fills a slot from a description (the owner's anchor and the values at creation).
void init_slot(Slot& s, TweenDesc&& d);
// The target's current value.
TweenValue read_current(const Slot& s);
void write(Slot& s, const TweenValue& v);
// Start values, end values and duration, once the delay is over.
void begin(Slot& s);
// Writes the value at linear progress t of the current pass, 0 <= t < 1.
void apply(Slot& s, float t);
// Writes the exact value at the end of the current pass.
void land(Slot& s);

}  // namespace engine::tween_detail
