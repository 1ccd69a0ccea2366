#pragma once
// How a tween repeats. The hash-argument style names them "none", "loop" and "pingPong"
// (codes 0, 1, 2); the fluent style calls the same kinds Restart and Yoyo and adds
// Incremental, where each pass carries on from where the previous one ended.

#include <optional>
#include <string_view>

namespace engine {

enum class LoopType : unsigned char { None, Restart, Yoyo, Incremental };

// "none", "loop", "pingPong" (also "restart", "yoyo", "incremental"), case-insensitive.
std::optional<LoopType> find_loop_type(std::string_view name);
// The hash-argument codes: 0 none, 1 loop, 2 ping-pong.
std::optional<LoopType> loop_type_from_code(int code);

// As above, but an unknown name or code gives none and a warning line.
LoopType loop_type_or_none(std::string_view name);
LoopType loop_type_or_none(int code);

}  // namespace engine
