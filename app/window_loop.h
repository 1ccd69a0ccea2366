#pragma once
// The game in a window: events in, frames on the wall clock at up to 60 per second, the
// scene drawn, sound out. Returns false when no window can be opened (no display).

#include <memory>

#include "app/options.h"

namespace engine {
class Engine;
struct DesktopServices;
class SoundBank;
class SpeechLines;
}  // namespace engine

namespace app {
// The voice table (assets/voice/lines.txt), read once.
const engine::SpeechLines& voice_lines();
bool run_window(engine::Engine& engine, const Options& opt, engine::DesktopServices& services,
                std::shared_ptr<engine::SoundBank> sounds);
}  // namespace app
