/*
 * Steps the live tweens in creation order and manages the life of their records. add fills a
 * record and returns its index with a serial; advance counts down the delay, begins the tween,
 * then writes a value or hands over to finish_pass at the end of a pass. Ended tweens go through
 * retire and release, and an index becomes reusable only after drop_released has taken it out of
 * order_. While busy_ is above zero release is put off, so a callback can end its own tween
 * without destroying the function being run.
 */
#include "engine/tween/tween_engine.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Serials are unique across engines, so a handle can never reach a tween of another run.
std::uint64_t g_next_serial = 1;

// Frame times summed in doubles miss a pass end by a few ulps; closer than this is the end.
constexpr double kEps = 1e-6;

// The value the tween lands on after its last pass, from where it is now.
void skip_to_last_pass(tween_detail::Slot& s) {
    if (s.loops_left <= 0) return;
    // One flip stands for all the remaining turns: with 3 passes left after a forward one the last
    // runs backwards, with 2 it runs forwards.
    if (s.loop == LoopType::Yoyo && s.loops_left % 2 == 1) s.backwards = !s.backwards;
    if (s.loop == LoopType::Incremental)
        for (int i = 0; i < 4; ++i) {
            // From 0 to 2 with 3 passes left, d is 6 and the last pass runs from 6 to 8.
            float d = (s.end.v[i] - s.start.v[i]) * static_cast<float>(s.loops_left);
            s.start.v[i] += d;
            s.end.v[i] += d;
        }
    s.loops_left = 0;
}

void next_leg(tween_detail::Slot& s) {
    if (s.loops_left > 0) --s.loops_left;
    if (s.loop == LoopType::Yoyo) s.backwards = !s.backwards;
    if (s.loop == LoopType::Incremental)
        for (int i = 0; i < 4; ++i) {
            // Taken before start is overwritten: 0 to 2 becomes 2 to 4, then 4 to 6.
            float d = s.end.v[i] - s.start.v[i];
            s.start.v[i] = s.end.v[i];
            s.end.v[i] += d;
        }
}

}  // namespace

TweenEngine& TweenEngine::get() {
    return Engine::current().ensure_module<TweenEngine>();
}

Tween TweenEngine::add(TweenDesc d) {
    if (!d.owner) {
        SNACK_TRACE("tween: no target; nothing to tween");
        return {};
    }
    if (d.prop == TweenProp::Custom ? !(d.get && d.set) : d.transform == nullptr) {
        SNACK_WARN("tween: nothing to drive on its target; ignored");
        return {};
    }
    // Makes released indices usable again, so kills and adds between two steps reuse records
    // before the pool grows.
    if (free_.empty() && busy_ == 0) drop_released();  // never while order_ is being walked
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = pool_.grow();
    }
    Slot& s = pool_[index];
    tween_detail::init_slot(s, std::move(d));
    // The fresh serial makes handles to the record's former tween fail in find; 0 is kept for free
    // records.
    s.serial = g_next_serial++;
    order_.push_back(index);
    ++live_;
    // A "from" tween shows its start value at once, through its delay.
    if (s.end_rule == TweenEnd::From) tween_detail::write(s, s.given);
    return Tween(index, s.serial);
}

Tween TweenEngine::add_replacing(TweenDesc d) {
    if (!d.owner) return add(std::move(d));
    std::vector<std::uint32_t> same = of_owner(*d.owner, d.group);
    // The match is sought before anything is retired, so a repeated request leaves the owner's
    // other tweens alone.
    for (std::uint32_t i : same)
        if (pool_[i].tag == d.tag && pool_[i].key == d.key) return Tween(i, pool_[i].serial);
    for (std::uint32_t i : same)
        if (pool_[i].tag == d.tag) retire(i);
    return add(std::move(d));
}

TweenEngine::Slot* TweenEngine::find(std::uint32_t index, std::uint64_t serial) {
    if (serial == 0 || index >= pool_.size()) return nullptr;
    Slot& s = pool_[index];
    // The serial is tested first because a free record has no anchor. alive is already false while
    // on_complete runs, so a handle used there finds nothing.
    return s.serial == serial && s.alive && s.anchor->target ? &s : nullptr;
}

const TweenEngine::Slot* TweenEngine::find(std::uint32_t index, std::uint64_t serial) const {
    return const_cast<TweenEngine*>(this)->find(index, serial);
}

void TweenEngine::on_animate(const Time& t) {
    advance(t.delta_time, t.unscaled_delta_time);
}

void TweenEngine::advance(double game_dt, double real_dt) {
    drop_released();
    if (live_ == 0) return;
    ++busy_;
    // Tweens made by callbacks during the step join order_ after n and wait for the next one.
    const std::size_t n = order_.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint32_t i = order_[k];
        Slot& s = pool_[i];
        if (!s.alive || s.paused) continue;
        if (s.anchor->target == nullptr) {  // owner destroyed: end without a word
            retire(i);
            continue;
        }
        if (s.only_while_active && !s.transform->game_object().active_in_hierarchy()) continue;
        double dt = s.unscaled ? real_dt : game_dt;
        if (!(dt > 0)) continue;
        if (s.delay > 0) {
            s.delay -= dt;
            if (s.delay > kEps) continue;
            // With 0.01 s of delay left and a frame of 0.016 s, the first pass gets 0.006 s.
            dt = -s.delay > kEps ? -s.delay : 0.0;  // the rest of this frame
            s.delay = 0;
        }
        if (!s.started) tween_detail::begin(s);
        s.elapsed += dt;
        // A duration of 0 fails this test and goes to finish_pass, so the division never sees it.
        if (s.elapsed + kEps < s.duration)
            tween_detail::apply(s, static_cast<float>(s.elapsed / s.duration));
        else
            finish_pass(i);
    }
    --busy_;
    flush_retired();
}

// One long frame may cover several passes, each landing and calling on_pass. With a looping tween
// of 0.1 s and 0.35 s elapsed, three passes end (excess 0.25, 0.15, 0.05) and the fourth is
// written at progress 0.5.
void TweenEngine::finish_pass(std::uint32_t i) {
    ++busy_;
    Slot& s = pool_[i];
    for (;;) {
        double excess = s.elapsed - s.duration;
        if (excess < kEps) excess = 0;
        tween_detail::land(s);
        const bool last = s.loops_left == 0;
        if (last) {
            // Cleared before the callbacks, so a kill from inside on_complete does nothing instead
            // of completing the tween twice.
            s.alive = false;
        } else {
            next_leg(s);
            s.elapsed = excess;
        }
        // Callbacks may kill or pause this tween, start others, or destroy things; the record
        // stays where it is until busy_ drops, and the owner is checked again afterwards.
        s.firing = true;
        if (s.extra && s.extra->on_pass) s.extra->on_pass();
        if (last && s.extra && s.extra->on_complete && s.anchor->target) s.extra->on_complete();
        s.firing = false;
        if (!s.alive || s.anchor->target == nullptr) {
            retire(i);
            break;
        }
        // Leftover time stays in elapsed, so a tween paused by its callback picks it up after
        // play. Without the duration test an endless tween of zero length would never leave this
        // loop.
        if (s.paused || excess <= 0 || s.duration <= kEps) break;  // one empty pass a frame
        if (s.elapsed + kEps < s.duration) {
            tween_detail::apply(s, static_cast<float>(s.elapsed / s.duration));
            break;
        }
    }
    --busy_;
    flush_retired();
}

// Called from the tween's own on_pass, even a completing kill only retires it: no landing and no
// on_complete.
void TweenEngine::finish(std::uint32_t i, bool complete) {
    Slot& s = pool_[i];
    if (!s.alive) return;
    if (!complete || s.firing || s.anchor->target == nullptr) {
        retire(i);
        return;
    }
    ++busy_;
    // A tween still in its delay has no end value yet, except for From, so landing without this
    // would write zeros.
    if (!s.started) tween_detail::begin(s);
    skip_to_last_pass(s);
    tween_detail::land(s);
    s.alive = false;
    s.firing = true;
    if (s.extra && s.extra->on_complete) s.extra->on_complete();
    s.firing = false;
    retire(i);
    --busy_;
    flush_retired();
}

// Counts a tween out of live_ once, however often it is called. Handles fail at once, but the
// callbacks stay allocated until release.
void TweenEngine::retire(std::uint32_t i) {
    Slot& s = pool_[i];
    if (s.serial == 0 || s.retired) return;
    s.retired = true;
    s.alive = false;
    --live_;
    if (busy_ > 0)
        retired_.push_back(i);
    else
        release(i);
}

void TweenEngine::release(std::uint32_t i) {
    Slot& s = pool_[i];
    s.extra.reset();
    s.keep.reset();
    s.object.reset();
    s.anchor = nullptr;
    s.transform = nullptr;
    s.serial = 0;
    s.alive = s.retired = false;
    // Not put in free_ yet: order_ still lists the index, and reusing it now would step the new
    // tween twice a frame.
    released_.push_back(i);
}

void TweenEngine::drop_released() {
    if (released_.empty()) return;
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [this](std::uint32_t i) { return pool_[i].serial == 0; }),
                 order_.end());
    free_.insert(free_.end(), released_.begin(), released_.end());
    released_.clear();
}

void TweenEngine::flush_retired() {
    if (busy_ > 0 || retired_.empty()) return;
    std::vector<std::uint32_t> done;
    // Swapped out first, since release destroys callbacks and the destructors of what they
    // captured may end more tweens.
    done.swap(retired_);
    for (std::uint32_t i : done)
        release(i);
}

std::vector<std::uint32_t> TweenEngine::of_owner(const Object& owner, TweenGroup group) const {
    std::vector<std::uint32_t> out;
    const Anchor* a = owner.anchor().get();
    for (std::uint32_t i : order_) {
        const Slot& s = pool_[i];
        bool mine = s.anchor == a || s.object.get() == a;
        if (s.alive && mine && (group == TweenGroup::Any || s.group == group)) out.push_back(i);
    }
    return out;
}

void TweenEngine::pause(const Object& owner, TweenGroup group) {
    for (std::uint32_t i : of_owner(owner, group))
        pool_[i].paused = true;
}

void TweenEngine::resume(const Object& owner, TweenGroup group) {
    for (std::uint32_t i : of_owner(owner, group))
        pool_[i].paused = false;
}

void TweenEngine::kill(const Object& owner, bool complete, TweenGroup group) {
    std::vector<std::uint32_t> targets = of_owner(owner, group);
    // A completion may end a later target, whose record can then go to a new tween; the changed
    // serial tells them apart.
    std::vector<std::uint64_t> serials;
    for (std::uint32_t i : targets)
        serials.push_back(pool_[i].serial);
    // Completions may start new tweens on the same owner: those are left running.
    for (std::size_t k = 0; k < targets.size(); ++k)
        if (pool_[targets[k]].serial == serials[k]) finish(targets[k], complete);
}

int TweenEngine::count(const Object& owner, TweenGroup group) const {
    return static_cast<int>(of_owner(owner, group).size());
}

void TweenEngine::clear() {
    std::vector<std::uint32_t> all = order_;
    for (std::uint32_t i : all)
        if (pool_[i].alive) retire(i);
}

// ---------------------------------------------------------------- handle

TweenEngine* Tween::engine() {
    return Engine::has_current() ? Engine::current().module<TweenEngine>() : nullptr;
}

Tween& Tween::ease(Ease e) {
    if (auto* en = engine())
        if (auto* s = en->find(index_, serial_)) s->ease = e;
    return *this;
}

Tween& Tween::loops(int count, LoopType type) {
    if (auto* en = engine())
        if (auto* s = en->find(index_, serial_)) {
            s->loop = type;
            // Counts from the pass now running: 3 leaves two more after it, while 0 and 1 both
            // leave none. None overrides even -1.
            s->loops_left = type == LoopType::None ? 0 : count < 0 ? -1 : std::max(0, count - 1);
        }
    return *this;
}

Tween& Tween::delay(double seconds) {
    if (auto* en = engine())
        if (auto* s = en->find(index_, serial_); s && !s->started)
            s->delay = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::on_complete(std::function<void()> f) {
    if (auto* en = engine())
        if (auto* s = en->find(index_, serial_)) {
            // A record with a setter, getter or on_pass already has its extra, which must be kept;
            // only on_complete is replaced.
            if (!s->extra) s->extra = std::make_unique<tween_detail::SlotExtra>();
            s->extra->on_complete = std::move(f);
        }
    return *this;
}

Tween& Tween::set_unscaled(bool on) {
    if (auto* en = engine())
        if (auto* s = en->find(index_, serial_)) s->unscaled = on;
    return *this;
}

Tween& Tween::pause() {
    if (auto* en = engine())
        if (auto* s = en->find(index_, serial_)) s->paused = true;
    return *this;
}

Tween& Tween::play() {
    if (auto* en = engine())
        if (auto* s = en->find(index_, serial_)) s->paused = false;
    return *this;
}

void Tween::kill(bool complete) {
    if (auto* en = engine())
        if (en->find(index_, serial_)) en->finish(index_, complete);
}

bool Tween::is_active() const {
    auto* en = engine();
    return en && en->find(index_, serial_) != nullptr;
}

bool Tween::is_playing() const {
    auto* en = engine();
    const tween_detail::Slot* s = en ? en->find(index_, serial_) : nullptr;
    return s && !s->paused;
}

}  // namespace engine
