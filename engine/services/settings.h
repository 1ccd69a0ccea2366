#pragma once
// The game's addresses and other platform settings, read from a key=value file
// (assets/settings.ini) so that no address is written in code. Blank lines and lines starting
// with # or ; are ignored, [section] lines too; keys and values are trimmed.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Settings {
  public:
    // Bad lines are reported with `source` and their line number, and skipped.
    static Settings parse(std::string_view text, std::string_view source = "settings");
    // A missing or unreadable file, a folder, a device or a file over kMaxBytes is a warning
    // line and empty settings (each setting then takes its default).
    static constexpr std::size_t kMaxBytes = 256 * 1024;
    static Settings load(const std::filesystem::path& file);
    static std::filesystem::path default_file();

    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    // Empty, with a warning line the first time, when the key is missing.
    const std::string& get(std::string_view key) const;
    void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    std::size_t size() const { return values_.size(); }

    const std::string& store_page() const { return get("store_page"); }
    const std::string& developer_page() const { return get("developer_page"); }
    const std::string& privacy_policy() const { return get("privacy_policy"); }
    const std::string& more_games() const { return get("more_games"); }

  private:
    std::map<std::string, std::string, std::less<>> values_;
    std::string source_ = "settings";
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
