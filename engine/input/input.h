#pragma once
// The input layer: what the player's fingers, mouse and keys did this frame, read by scripts
// through static calls (Input::get_mouse_button_down(0), Input::get_key_up(Key::escape)).
// Backends push events at any time; they take effect together at the start of the next frame
// (the input step), so "down this frame" is true for exactly the frame that saw the press.
// The same step sends press, drag and release to the objects under the fingers.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/axes.h"
#include "engine/input/input_event.h"
#include "engine/input/input_gate.h"
#include "engine/input/input_script.h"
#include "engine/input/key_state.h"
#include "engine/input/pointer_dispatch.h"
#include "engine/input/touch.h"

namespace engine {

class SimpleColliderSource;

class Input : public Module {
  public:
    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The running engine's input layer, installed on first use.
    static Input& get();

    // --- pointer (button 0 is the mouse's left button or the first finger) ---
    static Vec3 mouse_position();  // pixels, origin bottom left, z = 0
    static bool get_mouse_button(int button);
    static bool get_mouse_button_down(int button);
    static bool get_mouse_button_up(int button);
    static int touch_count();
    // The finger at `index` in the order the fingers went down; a zero touch when out of range.
    static Touch get_touch(int index);
    // Off: only the first finger counts (touches, mouse and object presses).
    static bool multi_touch_enabled();
    static void set_multi_touch_enabled(bool on);

    // --- keys ---
    static bool get_key(Key k);
    static bool get_key_down(Key k);
    static bool get_key_up(Key k);
    static bool any_key();
    static bool any_key_down();
    // "Horizontal" or "Vertical"; an unknown name warns and reads 0.
    static float get_axis(std::string_view name);
    static float get_axis_raw(std::string_view name);

    // --- backends ---
    static void push(const InputEvent& e);
    static InputScript& script();
    // Lets go of every held key and finger at the next frame (the window lost focus).
    static void release_all();
    // Every frame's events pass through this gate while it is set (null: none). The gate
    // must outlive its use or be cleared.
    static void set_gate(InputGate* gate);

    void on_input(const Time& t) override;

  private:
    float axis(std::string_view name, bool raw) const;

    std::vector<InputEvent> pending_;
    InputScript script_;
    TouchTracker touches_;
    KeyState keys_;
    InputAxes axes_;
    PointerDispatcher dispatcher_;
    std::unique_ptr<SimpleColliderSource> fallback_source_;
    InputGate* gate_ = nullptr;
    bool multi_touch_ = true;
};

}  // namespace engine
