#pragma once
// A readable dump of the loaded objects: hierarchy, active flags, components and the
// fields each script class registered. For debugging scenes and scenarios.

#include <ostream>

namespace engine {
class Engine;
void dump_scene(Engine& engine, std::ostream& out);
}  // namespace engine
