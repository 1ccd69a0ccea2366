#pragma once
// What every draggable piece shares: the grab offset taken at the press, the pointer turned
// into a world point through the main camera, and the three callback lists.

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/DragEvent.h"

namespace game {

class DragCore : public engine::Component {
  public:
    DragEvent ActionDownEvent;
    DragEvent ActionMoveEvent;
    DragEvent ActionUpEvent;

    engine::Vec3 grab_offset() const { return offset; }

    // The pointer's world point at screen depth `depth` through the main camera; false (and a
    // warning) when the scene has no camera.
    static bool pointer_world(float depth, engine::Vec3& out);

  protected:
    // The pointer at this piece's depth (always 0: an orthographic camera maps x and y the
    // same at any depth and gives the camera's own z).
    bool pointer_world(engine::Vec3& out) const { return pointer_world(screenPoint.z, out); }
    // The press's first step: offset = piece - pointer. False without a camera.
    bool take_grab();
    // The piece's world point under the pointer plus the offset, all three axes.
    bool follow_pointer();

    engine::SpriteRenderer* sprite() const;
    void set_sorting_order(int order) const;

    // Positions for scenario checks, shared by every piece class.
    template <class T>
    static void describe_position(engine::ClassBuilder<T>& b) {
        b.property(
             "pos_x", [](const T& c) { return c.transform().position().x; },
             [](T& c, float v) { c.set_axis(0, v); })
            .property(
                "pos_y", [](const T& c) { return c.transform().position().y; },
                [](T& c, float v) { c.set_axis(1, v); })
            .property(
                "pos_z", [](const T& c) { return c.transform().position().z; },
                [](T& c, float v) { c.set_axis(2, v); });
    }

    engine::Vec3 screenPoint{};
    engine::Vec3 offset{};

  private:
    void set_axis(int axis, float v);
};

}  // namespace game
