#pragma once
// Parts of the runtime that plug into the frame loop without the core knowing them:
// input, physics, tweens, audio. Each hook runs at its place in the frame order.

namespace engine {

class Scene;
struct Time;

class Module {
  public:
    virtual ~Module() = default;
    virtual void on_input(const Time&) {}
    // After the components' fixed_update of each fixed step.
    virtual void on_fixed_step(double /*dt*/) {}
    // After routines and delayed calls: tweens and animators advance here.
    virtual void on_animate(const Time&) {}
    virtual void on_frame_end(const Time&) {}
    virtual void on_scene_unloaded(Scene&) {}
    virtual void on_scene_loaded(Scene&) {}
};

}  // namespace engine
