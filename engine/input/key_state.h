#pragma once
// Which keys are held, and which went down or up in the current frame.

#include <bitset>

#include "engine/input/key.h"

namespace engine {

class KeyState {
  public:
    void begin_frame() {
        down_.reset();
        up_.reset();
    }
    // False when the key already changed this frame: the event waits for the next frame, so
    // a quick press and release is still seen as down in one frame and up in the next.
    bool apply(Key k, bool pressed) {
        auto i = static_cast<std::size_t>(k);
        if (i >= down_.size()) return true;
        if (down_[i] || up_[i]) return held_[i] == pressed;  // a repeat is ignored
        if (held_[i] == pressed) return true;                // key repeat or stray release
        held_[i] = pressed;
        (pressed ? down_ : up_)[i] = true;
        return true;
    }
    bool held(Key k) const { return bit(held_, k); }
    bool down(Key k) const { return bit(down_, k); }
    bool up(Key k) const { return bit(up_, k); }
    bool any_held() const { return held_.any(); }
    bool any_down() const { return down_.any(); }

  private:
    using Bits = std::bitset<kKeyCount>;
    static bool bit(const Bits& b, Key k) {
        auto i = static_cast<std::size_t>(k);
        return i < b.size() && b[i];
    }
    Bits held_, down_, up_;
};

}  // namespace engine
