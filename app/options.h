#pragma once
// Command-line options of the game.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool fresh = false;
    bool list_scenes = false;
    bool trace = false;
    bool inspect = false;    // print the scene's objects after the run
    std::string scenario;    // play this scenario file headless
    std::string record;      // write what the player did as a scenario file
    std::string screenshot;  // headless: write a PNG of the frame at `at` seconds
    double at = 1.0;
    std::optional<unsigned long long> seed;
    std::string data_dir;
    std::string cache_dir;  // pictures kept between runs; default: "cache" in the data dir
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::string scene;  // start here instead of the first scene of the build list
    std::string error;  // set when the arguments could not be read
};

Options parse_options(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
