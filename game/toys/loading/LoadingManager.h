#pragma once
// The balloon loading scene between the toy rooms: balloons rise, the child pops the ones
// that carry bunnies (each bunny drops and bounces on the grass), the bar slides on, and after
// the fourth bunny the scene picked by the static scene number loads. A child who pops nothing
// is never stuck: after a quiet while the scene goes on by itself.

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics3d.h"

namespace game {

class LoadingManager : public engine::Component {
    SNACK_CLASS(LoadingManager)
  public:
    using Obj = engine::Ref<engine::GameObject>;

    // Set by whoever sends the child here, read when the balloons are done. It keeps its
    // value between visits; a visit with nothing set goes to the first machine.
    static inline int _SceneNumber = 1;

    const engine::Prefab* _BaloonPrefeb = nullptr;
    std::vector<Obj> _SapwnPosition;  // children of one parent; at least ten
    int _HowManySpawnBaloon = 10;
    std::vector<int> _RandomArray{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Each bunny: child 0 the balloon's holder, whose child 0 is the balloon picture (its box
    // the tap target, its child 0 the pop effect); child 1 the bunny picture with its swing.
    std::vector<Obj> _Bunnies;
    engine::PhysicMaterial _BouncyEffect{.bounciness = 0.6f};
    Obj _FillBar;
    std::vector<Obj> _StartEndPos;  // the bar's start and end markers
    int _CountBalon = 0;            // bunnies popped so far
    Obj _Praise;                    // shown, with its cheer, after the fourth bunny
    // The top of the grass the bunnies land on. A bunny let go while still lower (popped as
    // it came up from under the meadow) hops up onto it first instead of falling through.
    float _LandingY = -5.0f;

    static constexpr int kBunniesToGo = 4;
    // How long the scene waits, without a pop, before it goes on by itself.
    static constexpr double kQuietSeconds = 10;
    // The praise after the fourth bunny has this long before the next scene comes.
    static constexpr double kPraiseSeconds = 1.2;
    static constexpr const char* kHub = "0_0_Main_Scene";

    void start() override;
    void update() override;
    void FillBar();
    void OnClickBunnyBaloon(int index);
    void SceneLoader();
    // Where the balloons lead, for a caller that has no other way to say it.
    void SetSceneNumber(int number) { _SceneNumber = number; }

    // The scene a scene number leads to; empty for a number that leads nowhere.
    static std::string scene_for(int number);
    // Whether the scene has started on its way out (by the fourth bunny or by itself).
    bool leaving() const { return leaving_; }

    static void describe(engine::ClassBuilder<LoadingManager>& b);

  private:
    engine::Routine pop(int index);
    void spawn_balloons();

    std::vector<bool> popped_;
    double quiet_since_ = 0;
    bool fourth_ = false;
    bool leaving_ = false;
};

}  // namespace game
