#pragma once
// Where the game's art and sound descriptions live: an explicit folder when the front end
// sets one, else the source tree's assets folder when it exists, else ./assets.

#include <string>

namespace engine {

void set_assets_dir(std::string dir);  // empty restores the default search
std::string assets_dir();

}  // namespace engine
