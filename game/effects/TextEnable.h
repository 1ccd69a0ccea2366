#pragma once
// A number that counts up from its start value (five a second) until `i_wait` seconds have
// passed, then blanks and, a moment later, shows the end value. A start of 0 never counts.

#include "engine/core/engine.h"

namespace game {

class TextEnable : public engine::Component {
    SNACK_CLASS(TextEnable)
  public:
    static constexpr double kShowDelay = 0.3;
    int startVal = 0;
    int endVal = 0;
    float i_wait = 0;
    bool b_start = false;

    void on_enable() override;
    void update() override;
    void showText();

    static void describe(engine::ClassBuilder<TextEnable>& b) {
        b.field("startVal", &TextEnable::startVal)
            .field("endVal", &TextEnable::endVal)
            .field("i_wait", &TextEnable::i_wait)
            .field("b_start", &TextEnable::b_start)
            .method("showText", &TextEnable::showText);
    }

  private:
    float val = 0;
    int a = 0;
    float waitingVal = 0;
};

}  // namespace game
