#pragma once
// The game playing itself: random play over the build list (--monkey) and the crawler that
// maps every scene a child can reach (--crawl). Both run headless on the virtual clock.

#include "app/options.h"

namespace engine {
class Engine;
struct FakeServices;
}  // namespace engine

namespace app {
int run_monkey(engine::Engine& engine, const Options& opt, engine::FakeServices& fakes);
int run_crawl(engine::Engine& engine, const Options& opt, engine::FakeServices& fakes);
}  // namespace app
