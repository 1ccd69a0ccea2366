#pragma once
// The game's sounds by name, described one per line in a text file ("NAME: description",
// '#' starts a comment) and synthesised the first time each is asked for.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/synth.h"

namespace engine {

class SoundBank {
  public:
    // assets_dir() + "/sounds/sounds.txt"
    static std::string default_file();

    // Adds (or replaces) every line of the file; false and a warning when it cannot be read
    // (also a folder, a device, or a file over kMaxFileBytes).
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    bool load_file(const std::string& path);
    // Every *.txt file of a folder, in name order (each area of the game keeps its own file).
    std::size_t load_folder(const std::string& folder);
    static std::string default_folder();
    // Same for text already in memory; `source` names it in warning lines.
    void load_text(std::string_view text, std::string_view source = "sounds");
    void define(std::string name, std::string description);

    bool has(std::string_view name) const { return descriptions_.count(name) > 0; }
    std::vector<std::string> names() const;
    // The clip for a name; an empty or unknown name gives the default blip and one warning
    // line per name. The reference stays valid for the bank's life.
    const Clip& clip(std::string_view name);
    // The clip's length in seconds, known without synthesising it (clips are made on first
    // use, so start-up stays quick however many sounds the game has).
    double duration(std::string_view name) const;

  private:
    std::map<std::string, std::string, std::less<>> descriptions_;
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
