#pragma once
// What the tools that play the game by themselves share (random play and the crawler): what a
// child could tap right now, a finger and the back key through the same input path scenarios
// use, the virtual clock with a watch on scene changes, and branches of play run apart in a
// child process, so that a crash or a sanitizer report ends that branch only and the tool goes
// on from the state it kept.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/automation/scenario.h"
#include "engine/core/engine.h"

namespace engine {

struct PlayTarget {
    std::string name;
    std::string path;  // from the root, to tell two objects of one name apart
    Vec2 at;           // the world point where a tap lands on it
    bool ui = false;   // a control on a canvas; otherwise a collider in the world (a piece)
};

// Whether a child could go on from here, and how.
struct WayOn {
    bool found = false;
    std::string how;  // "something to tap", "the back key", "a timer"
};

class Explorer {
  public:
    Explorer(Engine& engine, ScenarioHooks hooks);

    Engine& engine() { return engine_; }
    const ScenarioHooks& hooks() const { return hooks_; }
    std::string scene() const;
    // Scenes built so far; a scene loaded again under its own name counts too.
    long long scene_loads() const;

    // Active objects that take a tap at their middle (the frontmost hit there is the object
    // itself) and do more than show something: buttons that can be pressed, toolkit buttons,
    // colliders with a script. Hierarchy order.
    std::vector<PlayTarget> targets() const;
    // A world point on the screen, from a point in [0, 1] x [0, 1] of it.
    static Vec2 screen_point(float fx, float fy);

    void tap(Vec2 world);
    void drag(Vec2 from, Vec2 to, double seconds);
    void back_key();
    // Plays on the virtual clock; with stop_on_change it stops at the frame a scene was
    // loaded. True when a scene was loaded meanwhile.
    bool run(double seconds, bool stop_on_change = false);

    // Something to tap now; else the back key or, within `patience` seconds, a timer leads to
    // another scene or to something to tap. The back key and the waiting are played.
    WayOn way_on(double patience);

  private:
    Engine& engine_;
    ScenarioHooks hooks_;
};

// A branch of play run in a child process: `branch` writes its report to the stream and
// returns the exit code. The parent waits and gets the report back, or how the child died.
struct Branch {
    int code = 0;         // the child's exit code; 128 + the signal when one killed it
    bool killed = false;  // a signal ended it (a crash)
    std::string report;   // what the branch wrote
    bool ok() const { return !killed && code == 0; }
    // "exit 86", "signal 11 (Segmentation fault)"
    std::string how() const;
};
Branch run_apart(const std::function<int(std::ostream& report)>& branch);
// The same in two steps, so that branches can run side by side.
struct StartedBranch {
    int pid = -1;
    int fd = -1;
    Branch failed;  // when no child could be started
};
StartedBranch start_apart(const std::function<int(std::ostream& report)>& branch);
Branch finish_apart(StartedBranch started);

}  // namespace engine
