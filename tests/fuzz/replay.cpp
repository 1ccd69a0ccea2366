// Replays saved fuzz inputs through a target, without the fuzzer: the test command runs every
// file of each corpus, so an input that once crashed a reader is tried on every build.
//   fuzz_replay TARGET FILE-OR-FOLDER...
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_targets.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET FILE-OR-FOLDER... (targets: %s)\n",
                     fuzz::target_names());
        return 2;
    }
    fuzz::Target target = fuzz::find_target(argv[1]);
    if (!target) {
        std::fprintf(stderr, "no fuzz target '%s' (targets: %s)\n", argv[1], fuzz::target_names());
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 2; i < argc; ++i) {
        std::error_code ec;
        if (fs::is_directory(argv[i], ec)) {
            for (const auto& e : fs::directory_iterator(argv[i], ec))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else if (fs::is_regular_file(argv[i], ec)) {
            inputs.emplace_back(argv[i]);
        } else {
            std::fprintf(stderr, "fuzz_replay: no input at %s\n", argv[i]);
            return 2;
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "fuzz_replay: the corpus is empty\n");
        return 2;
    }
    // In name order, so a run is the same every time.
    std::sort(inputs.begin(), inputs.end());
    fuzz::quiet_logs();
    for (const fs::path& p : inputs) {
        std::ifstream in(p, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "%s\n", p.filename().string().c_str());
        target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("fuzz_replay %s: %zu input(s) replayed\n", argv[1], inputs.size());
    return 0;
}
