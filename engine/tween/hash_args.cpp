/*
 * Stores the loosely typed arguments of a hash-argument call and answers lookups on them. An Arg
 * remembers which kind of value it was built from, and Args keeps the named values in a list
 * searched without regard to case. The fingerprint is built from the text each Arg gives of
 * itself, so a repeated call can be recognised.
 */
#include "engine/tween/hash_args.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/tween/names.h"

namespace engine::htween {

using tween_detail::ascii_lower;
using tween_detail::equals_nocase;

// A null pointer becomes Kind::Null, so Kind::Object means that an object was really passed.
Arg::Arg(GameObject* o) : kind_(o ? Kind::Object : Kind::Null), object_(o) {}
// A transform is stored as its game object, so both ways of passing an object compare equal.
Arg::Arg(Transform* t) : Arg(t ? &t->game_object() : nullptr) {}
Arg::Arg(const Ref<GameObject>& r) : Arg(r.get()) {}

std::optional<double> Arg::number() const {
    if (kind_ == Kind::Number || kind_ == Kind::Flag) return number_;
    return std::nullopt;
}

std::string Arg::describe() const {
    std::ostringstream os;
    // The kind comes first so that values with the same text stay apart: the number 1 gives "0:1",
    // the flag true "1:1" and the text "1" "2:1".
    os << static_cast<int>(kind_) << ':';
    switch (kind_) {
        case Kind::Number:
        case Kind::Flag:
            os << number_;
            break;
        case Kind::Text:
            os << text_;
            break;
        case Kind::Vector:
            os << vector_.x << ',' << vector_.y << ',' << vector_.z;
            break;
        case Kind::Object:
            os << static_cast<const void*>(object_.get());
            break;
        case Kind::Null:
            break;
    }
    return os.str();
}

Args::Args(std::initializer_list<std::pair<std::string, Arg>> items) {
    for (auto& [name, value] : items)
        set(name, value);
}

// Keeps names unique: a later "Time" overwrites the value of "time", which keeps its place and
// first spelling.
Args& Args::set(std::string name, Arg value) {
    for (auto& item : items_)
        if (equals_nocase(item.first, name)) {
            item.second = std::move(value);
            return *this;
        }
    items_.emplace_back(std::move(name), std::move(value));
    return *this;
}

// The pointer leads into the list, so a later set() may invalidate it.
const Arg* Args::find(std::string_view name) const {
    for (auto& item : items_)
        if (equals_nocase(item.first, name)) return &item.second;
    return nullptr;
}

std::optional<double> Args::number(std::string_view name) const {
    const Arg* a = find(name);
    return a ? a->number() : std::nullopt;
}

// A value that is neither number nor flag, such as the text "true", gives the fallback.
bool Args::flag(std::string_view name, bool fallback) const {
    auto n = number(name);
    return n ? *n != 0 : fallback;
}

std::uint64_t Args::fingerprint() const {
    std::vector<std::string> parts;
    for (auto& [name, value] : items_) {
        std::string key(name.size(), ' ');
        std::transform(name.begin(), name.end(), key.begin(), ascii_lower);
        parts.push_back(key + '=' + value.describe());
    }
    // The mixing below depends on order, so sorting is what makes {x, time} and {time, x} give the
    // same key.
    std::sort(parts.begin(), parts.end());
    std::uint64_t h = 1469598103934665603ull;
    for (auto& p : parts)
        h = (h ^ std::hash<std::string>{}(p)) * 1099511628211ull;
    return h;
}

}  // namespace engine::htween
