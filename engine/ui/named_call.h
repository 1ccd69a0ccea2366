#pragma once
// An operation called by name on a scene object, as buttons wired in a scene do: the target
// object, the operation's script name, an optional int argument and, optionally, the class
// of the component to call (else the first component that has the operation).

#include <optional>
#include <string>

#include "engine/core/game_object.h"

namespace engine {

struct NamedCall {
    Ref<GameObject> target;
    std::string operation;
    std::optional<int> arg;
    std::string component;

    // False, with a warning line, when the target is gone or nothing there has the operation.
    bool call() const;
};

}  // namespace engine
