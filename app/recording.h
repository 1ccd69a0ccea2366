#pragma once
// --record FILE: the play recorder for a run, in the window or headless.

#include <string>
#include <vector>

#include "app/options.h"

namespace engine {
class Engine;
}

namespace app {
// Opens the file and installs the recorder; false with an error line when it cannot (the
// run must not go ahead and lose the play). Does nothing without --record.
bool open_recording(engine::Engine& engine, const Options& opt);
// The head of the recording, once the screen has its size and before the first scene.
void begin_recording(engine::Engine& engine, const Options& opt);
// Copies a line that changes the game other than by input (the first "start" too).
void record_line(engine::Engine& engine, const std::vector<std::string>& words);
// Ends the recording before the game hears it is quitting (again: nothing more); false when
// the file could not be written.
bool finish_recording(engine::Engine& engine);
}  // namespace app
