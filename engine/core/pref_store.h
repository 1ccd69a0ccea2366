#pragma once
// The preference store: int, float and string values under case-sensitive keys. A missing
// key reads 0 (or ""); writes are visible at once; save() makes them durable.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

class PrefStore {
  public:
    virtual ~PrefStore() = default;

    int get_int(std::string_view key, int fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0.0f) const;
    std::string get_string(std::string_view key, std::string_view fallback = "") const;
    void set_int(std::string_view key, int v) { put(key, PrefValue{v}); }
    void set_float(std::string_view key, float v) { put(key, PrefValue{v}); }
    void set_string(std::string_view key, std::string_view v) {
        put(key, PrefValue{std::string(v)});
    }
    bool has_key(std::string_view key) const { return values_.count(key) != 0; }
    void delete_key(std::string_view key);
    void delete_all();

    // Persists every change since the last save; false (with an error line) if it could not.
    virtual bool save() { return true; }
    bool dirty() const { return !changed_.empty() || !removed_.empty() || cleared_; }
    const std::map<std::string, PrefValue, std::less<>>& values() const { return values_; }

  protected:
    void put(std::string_view key, PrefValue v);
    void mark_saved() {
        changed_.clear();
        removed_.clear();
        cleared_ = false;
    }
    // Loads a value without marking it changed (used when reading the file).
    void load_value(std::string key, PrefValue v) { values_[std::move(key)] = std::move(v); }

    std::map<std::string, PrefValue, std::less<>> values_;
    std::set<std::string, std::less<>> changed_;
    std::set<std::string, std::less<>> removed_;
    bool cleared_ = false;
};

// Lives in memory only: for unit tests and runs that must not touch the player's file.
class MemoryPrefStore final : public PrefStore {
  public:
    bool save() override {
        mark_saved();
        return true;
    }
};

}  // namespace engine
