#pragma once
// Base of every component that the front end draws or that shapes drawing; the draw-order
// walk tells them apart with one cast and a kind.

#include "engine/core/component.h"

namespace engine {

enum class VisualKind { renderer, mask, canvas, graphic };

class Visual : public Component {
  public:
    virtual VisualKind visual_kind() const = 0;
};

// The component as a Visual, or nullptr. Cheaper than a cast in walks over whole scenes: the
// answer is remembered per registered class.
Visual* as_visual(Component* c);

}  // namespace engine
