/*
 * Plays one clip at a time on a game object. The module ticks its animators; advance takes a due
 * transition, moves the time, fires the events crossed and writes the pose. Entering a state
 * resolves child paths and setters into bindings, so that playback need not search by name. Events
 * and activation run scripts that may enter another state or destroy the animator, so entering
 * raises generation_, and code that calls out compares it afterwards and stops if it changed.
 */
#include "engine/fx/animator.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {
// Passes of a looping clip one frame may run through (a very short clip at a long frame).
constexpr int kMaxPassesPerStep = 64;
// Has static storage so that current_state can return a reference when nothing plays.
const std::string kNoState;
}  // namespace

void Animator::describe(ClassBuilder<Animator>& b) {
    b.method("Rebind", &Animator::rebind).method("Restart", &Animator::restart);
}

// Sorts keys and events before the clip becomes const, since sampling and event firing rely on
// time order. The stable sort keeps entries with equal times in the order they were written.
void Animator::add_state(std::string name, AnimationClip clip, float state_speed) {
    for (auto& tr : clip.tracks)
        std::stable_sort(tr.keys.begin(), tr.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // The first state added becomes the default unless one is set. This must come before name is
    // moved from.
    if (default_state_.empty()) default_state_ = name;
    states_.push_back(
        {std::move(name), std::make_shared<const AnimationClip>(std::move(clip)), state_speed});
}

// With duplicate names the state added first is found.
int Animator::find_state(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::play(std::string_view state, float normalized_time) {
    int i = find_state(state);
    // An unknown name leaves the current state playing.
    if (i < 0) {
        SNACK_WARN("animator on '" << name() << "': no state '" << state << "'");
        return;
    }
    enter(i, normalized_time);
}

void Animator::rebind() {
    int i = find_state(default_state_);
    if (i < 0) {
        if (!default_state_.empty())
            SNACK_WARN("animator on '" << name() << "': no state '" << default_state_ << "'");
        // With no state entered, advance tries rebind again once states exist.
        state_ = -1;
        return;
    }
    enter(i, 0);
}

void Animator::restart() {
    if (state_ < 0)
        rebind();
    else
        enter(state_, 0);
}

// normalized_time is clamped to 0..1 and scaled by the duration: 0.5 in a 2 second clip starts at
// 1 second. Setting fresh_ lets an event exactly at the start time fire. bind comes last because
// it reads the new state_.
void Animator::enter(int state, float normalized_time) {
    ++generation_;
    state_ = state;
    const AnimationClip& clip = *states_[static_cast<std::size_t>(state)].clip;
    time_ = clamp01(normalized_time) * clip.duration();
    fresh_ = true;
    finished_ = false;
    bind();
}

void Animator::bind() {
    bindings_.value.clear();
    if (state_ < 0) return;
    for (const AnimationTrack& tr : states_[static_cast<std::size_t>(state_)].clip->tracks) {
        Binding b;
        if (tr.path.empty()) {
            b.target = &game_object();
        } else if (Transform* t = transform().find(tr.path)) {
            b.target = &t->game_object();
        } else {
            SNACK_WARN("animator on '" << name() << "': no child '" << tr.path << "'");
        }
        if (tr.property == AnimatedProperty::named) b.setter = AnimationSetters::find(tr.setter);
        // Pushed even when the child or setter was not found, because apply_pose pairs tracks and
        // bindings by index.
        bindings_.value.push_back(std::move(b));
    }
}

void Animator::set_bool(std::string_view name, bool v) {
    if (auto it = bools_.find(name); it != bools_.end())
        it->second = v;
    else
        bools_.emplace(std::string(name), v);
}

bool Animator::get_bool(std::string_view name) const {
    auto it = bools_.find(name);
    // A parameter that was never set reads as false, so a transition waiting for false can pass on
    // it.
    return it != bools_.end() && it->second;
}

const std::string& Animator::current_state() const {
    return state_ < 0 ? kNoState : states_[static_cast<std::size_t>(state_)].name;
}

float Animator::normalized_time() const {
    if (state_ < 0) return 0;
    float d = states_[static_cast<std::size_t>(state_)].clip->duration();
    // A clip without duration counts as fully played.
    return d > 0 ? time_ / d : 1.0f;
}

void Animator::on_enable() {
    game_object().scene().engine().ensure_module<AnimatorModule>().add(*this, listed_);
    // The first enable starts the default state whatever keep_state_on_disable says; later ones
    // may resume at the time already reached.
    if (!keep_state_on_disable || !started_once_ || state_ < 0) {
        started_once_ = true;
        rebind();
    } else {
        bind();  // a copy made by instantiate must animate its own children
    }
}

bool Animator::tick(float dt) {
    if (!live() || destroying()) {
        // Clears the same flag that on_enable hands to the module, marking this animator as no
        // longer listed.
        listed_.value = false;
        return false;
    }
    advance(dt);
    return true;
}

// Takes at most one transition per call, and the first match in list order wins. Without a
// parameter a transition waits for the clip to finish, which a looping clip with a duration does
// not do.
void Animator::check_transitions() {
    const std::string& cur = current_state();
    for (const AnimatorTransition& tr : transitions_) {
        if (!tr.from.empty() && tr.from != cur) continue;
        // A transition from any state skips its own target; otherwise it would restart that state
        // every tick while its condition holds.
        if (tr.from.empty() && tr.to == cur) continue;
        bool go = tr.parameter.empty() ? finished_ : get_bool(tr.parameter) == tr.value;
        if (!go) continue;
        play(tr.to);
        return;
    }
}

void Animator::advance(float dt) {
    if (state_ < 0) {
        if (states_.empty()) return;
        rebind();  // states were added after the animator came on
        if (state_ < 0) return;
    }
    // Runs before time moves, so a clip that ends in this tick shows its last pose and is left on
    // the next one. The state and generation are read below because this call may change them.
    check_transitions();
    const State& st = states_[static_cast<std::size_t>(state_)];
    std::shared_ptr<const AnimationClip> clip = st.clip;  // kept alive through callbacks
    // A finished state fires no events and writes no pose, so other code may move the objects.
    if (finished_) return;

    const float len = clip->duration();
    // Negative speeds are clamped to a standstill; clips do not run backwards.
    const float step = std::max(dt * speed * st.speed, 0.0f);
    const std::uint64_t gen = generation_;
    float from = time_;
    float to = time_ + step;
    bool include_from = fresh_;
    fresh_ = false;
    // Each pass covers one stretch of the clip. With length 1, time 0.8 and step 0.5, the first
    // pass fires events after 0.8 up to 1, the second those from 0 to 0.3, and the time ends at
    // 0.3.
    for (int pass = 0; pass < kMaxPassesPerStep; ++pass) {
        if (!fire_events(from, std::min(to, len), include_from, gen)) return;
        if (!clip->loop || to < len || len <= 0) break;
        to -= len;  // the next pass starts at the clip's first frame
        from = 0;
        include_from = true;
    }
    if (clip->loop && len > 0) {
        // If the pass limit was hit, to may still lie beyond the end; the excess is dropped and
        // the clip goes on from 0.
        time_ = std::min(to, len);
        if (time_ >= len) time_ = 0;
    } else {
        time_ = std::min(to, len);
        // A clip of zero length finishes on its first tick, even if marked as looping, and its
        // pose is still applied once.
        finished_ = time_ >= len;
    }
    apply_pose(time_);
}

// Fires events after from and up to and including to; include_from adds those exactly at from. An
// event at 1.0 reached by one tick is thus not fired again by the next, which starts at 1.0.
// Returns false when a callback made the rest of the step invalid.
bool Animator::fire_events(float from, float to, bool include_from, std::uint64_t generation) {
    Ref<Animator> self(this);
    const auto& events = states_[static_cast<std::size_t>(state_)].clip->events;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const AnimationEvent& e = events[i];
        if (e.time > to) break;
        if (e.time < from || (e.time == from && !include_from)) continue;
        game_object().send_message(e.function, e.arg);
        // self is tested first, because a callback may have destroyed the animator and its members
        // could then not be read.
        if (!self || generation_ != generation || !live() || game_object().destroying())
            return false;
    }
    return true;
}

void Animator::apply_pose(float t) {
    const auto& tracks = states_[static_cast<std::size_t>(state_)].clip->tracks;
    auto& binds = bindings_.value;
    const std::uint64_t gen = generation_;
    for (std::size_t i = 0; i < tracks.size() && i < binds.size(); ++i) {
        GameObject* obj = binds[i].target.get();
        // The target was not found or is gone by now; the other tracks still apply.
        if (!obj) continue;
        const AnimationTrack& tr = tracks[i];
        const float v = tr.sample(t);
        Transform& xf = obj->transform();
        // Read afresh for each track, so that an x track and a y track on one object keep each
        // other's result.
        Vec3 p = xf.local_position();
        Vec3 s = xf.local_scale();
        switch (tr.property) {
            case AnimatedProperty::position_x:
                xf.set_local_position({v, p.y, p.z});
                break;
            case AnimatedProperty::position_y:
                xf.set_local_position({p.x, v, p.z});
                break;
            case AnimatedProperty::position_z:
                xf.set_local_position({p.x, p.y, v});
                break;
            case AnimatedProperty::scale_x:
                xf.set_local_scale({v, s.y, s.z});
                break;
            case AnimatedProperty::scale_y:
                xf.set_local_scale({s.x, v, s.z});
                break;
            case AnimatedProperty::scale_z:
                xf.set_local_scale({s.x, s.y, v});
                break;
            case AnimatedProperty::scale:
                xf.set_local_scale({v, v, v});
                break;
            case AnimatedProperty::rotation_z: {
                Vec3 e = xf.local_euler_angles();
                xf.set_local_euler_angles({e.x, e.y, v});
                break;
            }
            case AnimatedProperty::active:
                obj->set_active(v > 0.5f);
                break;
            case AnimatedProperty::named:
                // A name without a setter left this null in bind, so the track does nothing.
                if (binds[i].setter) (*binds[i].setter)(*obj, v);
                break;
        }
        // Switching objects on or off runs their scripts, which may restart this animator.
        if (generation_ != gen || !live()) return;
    }
}

void AnimatorModule::on_animate(const Time& t) {
    const float game = static_cast<float>(t.delta_time);
    const float real = static_cast<float>(t.unscaled_delta_time);
    // Animators on unscaled time ignore any scaling of the game clock.
    animators_.tick([&](Animator& a) { return a.tick(a.use_unscaled_time ? real : game); });
}

}  // namespace engine
