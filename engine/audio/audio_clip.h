#pragma once
// Sound clips by name. The layer that makes the sounds (the synthesiser, later recorded voice
// prompts) fills the store with each clip's length and an id its backend understands; the
// model only needs the length to know when a sound is over.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

struct AudioClip {
    std::string name;
    double duration = 0;   // seconds at pitch 1
    std::uint64_t id = 0;  // opaque to the model; the backend's handle for the sound data
};

class AudioClipStore {
  public:
    void add(std::string name, double duration, std::uint64_t id = 0);
    bool has(std::string_view name) const { return clips_.find(name) != clips_.end(); }
    // nullptr for an unknown name, with a warning the first time that name is asked for.
    const AudioClip* find(std::string_view name);
    void clear();

  private:
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
