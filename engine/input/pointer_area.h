#pragma once
// A stand-in for colliders until the physics layer brings its own hit source: a box (world
// units, centred on the object plus an offset, scaled with it, rotation ignored) that the
// pointer can press. The sorting fields decide which of two overlapping boxes is in front.

#include "engine/core/engine.h"
#include "engine/input/pointer.h"

namespace engine {

class PointerArea : public Component {
    SNACK_CLASS(PointerArea)
  public:
    PointerArea() = default;
    PointerArea(Vec2 size_, Vec2 offset_ = {}) : size(size_), offset(offset_) {}

    Vec2 size{1, 1};
    Vec2 offset;
    int sorting_layer = 0;
    int sorting_order = 0;

    // Installs the input layer, which presses these boxes.
    void awake() override;
    bool contains(Vec2 world) const;
};

// Hits the enabled PointerArea boxes of active objects of one engine.
class SimpleColliderSource final : public PointerHitSource {
  public:
    explicit SimpleColliderSource(Engine& engine);
    ~SimpleColliderSource() override;
    SimpleColliderSource(const SimpleColliderSource&) = delete;
    SimpleColliderSource& operator=(const SimpleColliderSource&) = delete;

    void hit_test(Vec2 screen, std::vector<PointerHit>& out) override;

  private:
    Engine* engine_;
};

}  // namespace engine
