#pragma once
// What a backend reports: a finger (or the mouse, finger 0) going down, moving or up at a
// screen point in pixels (origin bottom left), and keys going down or up.

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace engine {

struct InputEvent {
    enum class Type { pointer_down, pointer_move, pointer_up, key_down, key_up };

    Type type = Type::pointer_move;
    int finger = 0;  // the mouse is finger 0
    Vec2 position;
    Key key = Key::escape;

    bool is_pointer() const { return type <= Type::pointer_up; }

    static InputEvent down(Vec2 pos, int finger = 0) {
        return {Type::pointer_down, finger, pos, Key::escape};
    }
    static InputEvent move(Vec2 pos, int finger = 0) {
        return {Type::pointer_move, finger, pos, Key::escape};
    }
    static InputEvent up(Vec2 pos, int finger = 0) {
        return {Type::pointer_up, finger, pos, Key::escape};
    }
    static InputEvent key_down(Key k) { return {Type::key_down, 0, {}, k}; }
    static InputEvent key_up(Key k) { return {Type::key_up, 0, {}, k}; }
};

}  // namespace engine
