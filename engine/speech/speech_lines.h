#pragma once
// The words each voice clip says, read from a text table, one clip a line:
//
//   Vo_Add_Salt: Add some salt!
//
// '#' starts a comment. The clip names are those the sounds and the scenes use, so a clip
// keeps its name whether it sounds as a tune or as speech.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpeechLines {
  public:
    // assets_dir() + "/voice/lines.txt"
    static std::string default_file();
    // Adds every line of the file; false and a warning when it cannot be read.
    bool load_file(const std::string& path);
    // `source` names the text in warning lines.
    void load_text(std::string_view text, std::string_view source = "lines");

    bool has(std::string_view clip) const { return words_.find(clip) != words_.end(); }
    // Empty for a clip without a line.
    const std::string& words(std::string_view clip) const;
    std::vector<std::string> clips() const;
    std::size_t size() const { return words_.size(); }

  private:
    std::map<std::string, std::string, std::less<>> words_;
};

}  // namespace engine
