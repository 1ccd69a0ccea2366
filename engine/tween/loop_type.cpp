/*
 * Translates the loop types that scripts give, by name or by numeric code, into LoopType. The find
 * and from_code lookups return nothing for unknown input, and the loop_type_or_none overloads wrap
 * them, adding a warning and None as the result.
 */
#include "engine/tween/loop_type.h"

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/tween/names.h"

namespace engine {
using tween_detail::equals_nocase;

// Several names share a type: "loop" equals "restart", and "pingPong", "ping-pong" and "yoyo" are
// one.
std::optional<LoopType> find_loop_type(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, LoopType>, 7> kNames = {{
        {"none", LoopType::None},
        {"loop", LoopType::Restart},
        {"pingPong", LoopType::Yoyo},
        {"restart", LoopType::Restart},
        {"yoyo", LoopType::Yoyo},
        {"incremental", LoopType::Incremental},
        {"ping-pong", LoopType::Yoyo},
    }};
    for (auto& [n, t] : kNames)
        if (equals_nocase(name, n)) return t;
    return std::nullopt;
}

// Incremental has no code and can be reached by name alone; 3 or -1 gives nothing.
std::optional<LoopType> loop_type_from_code(int code) {
    switch (code) {
        case 0:
            return LoopType::None;
        case 1:
            return LoopType::Restart;
        case 2:
            return LoopType::Yoyo;
        default:
            return std::nullopt;
    }
}

// An empty name is unknown too, so it warns, unlike "none".
LoopType loop_type_or_none(std::string_view name) {
    if (auto t = find_loop_type(name)) return *t;
    SNACK_WARN("tween: unknown loop type '" << name << "'; using none");
    return LoopType::None;
}

LoopType loop_type_or_none(int code) {
    if (auto t = loop_type_from_code(code)) return *t;
    SNACK_WARN("tween: unknown loop type code " << code << "; using none");
    return LoopType::None;
}

}  // namespace engine
