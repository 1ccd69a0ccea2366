#pragma once
// The object a facade call tweens, however the script names it. A missing object (nullptr,
// a destroyed reference) makes the call do nothing.

#include <cstddef>

#include "engine/core/game_object.h"

namespace engine {

struct TweenTarget {
    GameObject* object = nullptr;

    TweenTarget(std::nullptr_t) {}                                          // NOLINT
    TweenTarget(GameObject* o) : object(o) {}                               // NOLINT
    TweenTarget(GameObject& o) : object(&o) {}                              // NOLINT
    TweenTarget(Transform* t) : object(t ? &t->game_object() : nullptr) {}  // NOLINT
    TweenTarget(Transform& t) : object(&t.game_object()) {}                 // NOLINT
    TweenTarget(const Ref<GameObject>& r) : object(r.get()) {}              // NOLINT

    explicit operator bool() const { return object && !object->destroying(); }
    Transform& transform() const { return object->transform(); }
};

}  // namespace engine
