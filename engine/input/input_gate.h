#pragma once
// Something standing between the backends and the frame: before each input step it may
// rewrite the waiting events and say how many from the front this frame takes (the rest keep
// waiting, in order), and afterwards it hears which of them the frame applied. Recording a
// play uses it so that what the game is given is exactly what the recording can say.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input_event.h"

namespace engine {

class InputGate {
  public:
    virtual ~InputGate() = default;
    virtual std::size_t admit(const Time& t, std::vector<InputEvent>& pending) = 0;
    virtual void applied(const Time& t, std::span<const InputEvent> events) = 0;
};

}  // namespace engine
