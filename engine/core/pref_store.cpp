/*
 * Reads and changes typed values in a map and records what differs from the last save. put() and
 * delete_key() each take the key out of the other's set, so its latest change alone is on record,
 * and delete_all() swaps both sets for the single cleared_ flag.
 */
#include "engine/core/pref_store.h"

namespace engine {

int PrefStore::get_int(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Types aren't converted: a key stored as float 2.0 reads as the fallback here.
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

float PrefStore::get_float(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

std::string PrefStore::get_string(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

// The type is part of the comparison, so replacing int 1 with float 1 counts as a change.
void PrefStore::put(std::string_view key, PrefValue v) {
    // Writing back what is already held is no change: the next save has nothing to do.
    if (auto it = values_.find(key); it != values_.end() && it->second == v) return;
    std::string k(key);
    removed_.erase(k);
    changed_.insert(k);
    values_[std::move(k)] = std::move(v);
}

void PrefStore::delete_key(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    std::string k(key);
    changed_.erase(k);
    removed_.insert(std::move(k));
}

void PrefStore::delete_all() {
    values_.clear();
    changed_.clear();
    removed_.clear();
    // Later puts still go to changed_, so one save may have both a clearing and new values to
    // persist.
    cleared_ = true;
}

}  // namespace engine
