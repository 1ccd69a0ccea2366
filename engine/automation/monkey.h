#pragma once
// Random play: a seeded stream of taps, drags, back keys and pauses over each scene given,
// every scene started directly in a branch of its own (explorer.h), following the scene
// changes the play makes. A branch fails on a crash, a sanitizer report, or a scene left with
// nothing to tap and no way on (no back key, no timer).

#include <ostream>
#include <string>
#include <vector>

#include "engine/automation/explorer.h"

namespace engine {

struct MonkeyOptions {
    unsigned long long seed = 1;
    long long events = 300;           // for each scene started
    std::vector<std::string> scenes;  // started one after another, each from the start
    double patience = 12;             // seconds a scene with nothing to tap may take
};

class Monkey {
  public:
    Monkey(Explorer& explorer, MonkeyOptions options, std::ostream& out);
    // 0 when every scene held; 1 when one was left stuck; otherwise the code a branch died
    // with (a sanitizer's own), after every scene was played.
    int run();

  private:
    // One scene's play, in its branch: the line for it goes to the report.
    int play(const std::string& scene, std::ostream& report);

    Explorer& x_;
    MonkeyOptions opt_;
    std::ostream& out_;
};

}  // namespace engine
