#pragma once
// A needle's wobble: tipped 5 degrees one way at once, then swinging to 5 degrees the other
// way and back for ever.

#include "engine/core/engine.h"

namespace game {

class niddle : public engine::Component {
    SNACK_CLASS(niddle)
  public:
    niddle() = default;
    void start() override;

  protected:
    explicit niddle(float swing) : swing_(swing) {}

  private:
    float swing_ = 5;  // degrees either side
};

}  // namespace game
