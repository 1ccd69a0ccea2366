#pragma once
// Pointer hits on colliders: the 2D colliders under the pointer (trigger zones too, since the
// scripts tap them) and the 3D boxes. Objects on the ignore-raycast layer are not pointable.
// The front one is chosen by the sorting layer and order of the object's sprite, then by
// depth (smaller z in front).

#include <functional>
#include <vector>

#include "engine/input/pointer.h"

namespace engine {

class GameObject;
class Physics2D;
class Physics3D;

struct PhysicsPointer {
    // Reads the sorting layer and order of the object's sprite; false when it has none.
    // Wired by the render layer; unset, every object sorts as layer 0, order 0.
    static inline std::function<bool(const GameObject&, int& layer, int& order)> sorting_lookup;

    static PointerHit hit_for(GameObject& obj, float depth);
    // The world point under a screen point through the main camera; false without a camera.
    static bool world_point(Vec2 screen, Vec2& out);
};

class Pointer2DSource : public PointerHitSource {
  public:
    explicit Pointer2DSource(Physics2D& world) : world_(world) {}
    void hit_test(Vec2 screen, std::vector<PointerHit>& out) override;

  private:
    Physics2D& world_;
};

class Pointer3DSource : public PointerHitSource {
  public:
    explicit Pointer3DSource(Physics3D& world) : world_(world) {}
    void hit_test(Vec2 screen, std::vector<PointerHit>& out) override;

  private:
    Physics3D& world_;
};

}  // namespace engine
