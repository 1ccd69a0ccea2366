#pragma once
// Command-line options of the game.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool window = false;  // --window: --screenshot shoots the real window instead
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
    // Random play: this many events in each scene of the build list (or --scene alone).
    std::optional<long long> monkey;
    // The crawler: plays from the first scene and maps every scene it reaches.
    bool crawl = false;
    // Scenes still to build (and those only they lead to) fail no crawl while this is on.
    bool crawl_allow_unbuilt = false;
    // Scenes known to fall short for now (never reached, or no way out): said, not failed.
    std::vector<std::string> crawl_allow_known;
    std::string crawl_map;       // write the map found as Graphviz text
    std::string crawl_steps;     // the stations' steps (SCENE.steps)
    double crawl_seconds = 240;  // wall-clock bound of the crawl
    std::string error;           // set when the arguments could not be read
};

Options parse_options(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
