#pragma once
// Plays keyframe clips on an object: named states (one clip each), a default state, bool
// parameters with simple transitions, speed, and named events that call operations on the
// object through the calls-by-name registry, once per pass as playback crosses them.
//
// Disabling the animator freezes the pose where it is; enabling it again starts the default
// state from its first frame (scripts disable and enable an animator to restart it), unless
// keep_state_on_disable is set. A non-looping clip stops writing the pose once it has reached
// its end, so scripts may move the object afterwards.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/tick_list.h"
#include "engine/fx/animation_clip.h"

namespace engine {

// From one state to another: when the bool parameter has the given value, or, with no
// parameter, when the from-state's clip has played to its end. An empty from means any state.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string parameter;
    bool value = true;
};

class Animator : public Component {
    SNACK_CLASS(Animator)
  public:
    float speed = 1;
    bool use_unscaled_time = false;  // advance on real time (menus shown while paused)
    bool keep_state_on_disable = false;

    // The first state added is the default one.
    void add_state(std::string name, AnimationClip clip, float state_speed = 1);
    void add_transition(AnimatorTransition t) { transitions_.push_back(std::move(t)); }
    void set_default_state(std::string name) { default_state_ = std::move(name); }

    // Starts a state from normalized_time (0: first frame, 1: end); a warning for an unknown one.
    void play(std::string_view state, float normalized_time = 0);
    // Back to the default state's first frame, with the animated children looked up again.
    void rebind();
    // The current state again from its first frame (the default state when there is none).
    void restart();

    void set_bool(std::string_view name, bool v);
    bool get_bool(std::string_view name) const;

    const std::string& current_state() const;
    bool is_in_state(std::string_view name) const { return current_state() == name; }
    float state_time() const { return time_; }
    // Playback position over the clip's length (past 1 on later passes of a looping clip is
    // not kept: it wraps).
    float normalized_time() const;
    bool finished() const { return finished_; }

    // Advances by dt seconds (before speed); the animator module calls it each frame.
    void advance(float dt);

    void on_enable() override;

    static void describe(ClassBuilder<Animator>& b);

  private:
    friend class AnimatorModule;
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
    };
    struct Binding {
        Ref<GameObject> target;
        const AnimationSetters::Setter* setter = nullptr;
    };

    bool tick(float dt);
    int find_state(std::string_view name) const;
    void enter(int state, float normalized_time);
    void bind();
    void check_transitions();
    // False when a called operation changed the animator's state (or removed it).
    bool fire_events(float from, float to, bool include_from, std::uint64_t generation);
    void apply_pose(float t);

    std::vector<State> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string default_state_;
    std::map<std::string, bool, std::less<>> bools_;

    int state_ = -1;  // index into states_
    NotCopied<std::vector<Binding>> bindings_;
    float time_ = 0;
    bool fresh_ = true;  // the next step includes the pass's first instant
    bool finished_ = false;
    bool started_once_ = false;
    std::uint64_t generation_ = 0;
    NotCopied<bool> listed_;
};

// Advances every enabled animator once per frame, after routines and delayed calls.
class AnimatorModule : public Module {
  public:
    void add(Animator& a, NotCopied<bool>& listed) { animators_.add(a, listed); }
    void on_animate(const Time& t) override;

  private:
    TickList<Animator> animators_;
};

}  // namespace engine
