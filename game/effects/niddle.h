#pragma once
// A needle's wobble: tipped 5 degrees one way at once, then swinging to 5 degrees the other
// way and back for ever.

#include "engine/core/engine.h"

namespace game {

class niddle : public engine::Component {
    SNACK_CLASS(niddle)
  public:
    void start() override;
};

}  // namespace game
