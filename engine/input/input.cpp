/*
 * Queues input events and applies them once per frame to the finger, key and axis state that the
 * static readers consult through the running engine's module. Backend pushes, scripted events and
 * forced releases share the one queue, so they keep a common order and reach the state only in the
 * input step. Objects under the fingers are told last, once the frame's state is settled.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/pointer_area.h"

namespace engine {

Input::Input() : fallback_source_(std::make_unique<SimpleColliderSource>(Engine::current())) {}

Input::~Input() = default;

Input& Input::get() {
    return Engine::current().ensure_module<Input>();
}

void Input::on_input(const Time& t) {
    // Scripted events join the queue before the gate is asked, so it sees them as well, behind
    // those already waiting.
    script_.take_due(t, pending_);
    touches_.begin_frame();
    // Last frame's down and up marks must go before any event is applied, because KeyState refuses
    // a second, opposite change of a key that is still marked.
    keys_.begin_frame();
    // The gate may add to the waiting events, so their count is read after it.
    std::size_t allowed = gate_ ? gate_->admit(t, pending_) : pending_.size();
    // The cap keeps the loop inside the queue even if the gate admits more than is waiting.
    allowed = std::min(allowed, pending_.size());
    std::size_t used = 0;
    for (; used < allowed; ++used) {
        const InputEvent& e = pending_[used];
        bool applied = e.is_pointer() ? touches_.apply(e, multi_touch_)
                                      : keys_.apply(e.key, e.type == InputEvent::Type::key_down);
        // When a key's press and release wait together, the press is applied and the release
        // refused, so used is 1 and the release heads the next frame's queue. Stopping here, not
        // skipping ahead, preserves the order of everything behind it.
        if (!applied) break;  // this finger or key already changed this frame
    }
    // The span points into pending_, so the gate must hear of these events before the erase below
    // shifts the rest.
    if (gate_) gate_->applied(t, std::span<const InputEvent>(pending_.data(), used));
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
    axes_.update(keys_, t.unscaled_delta_time);
    dispatcher_.dispatch(touches_);
}

// ---------------------------------------------------------------- pointer

Vec3 Input::mouse_position() {
    return Vec3{get().touches_.mouse_position()};
}

bool Input::get_mouse_button(int button) {
    const auto* p = get().touches_.primary();
    // The primary finger can still be present in its ended phase, which has to read as up and not
    // as held.
    return button == 0 && p && p->touch.phase != TouchPhase::ended;
}

bool Input::get_mouse_button_down(int button) {
    const auto* p = get().touches_.primary();
    return button == 0 && p && p->touch.phase == TouchPhase::began;
}

bool Input::get_mouse_button_up(int button) {
    const auto* p = get().touches_.primary();
    return button == 0 && p && p->touch.phase == TouchPhase::ended;
}

int Input::touch_count() {
    return static_cast<int>(get().touches_.fingers().size());
}

Touch Input::get_touch(int index) {
    const auto& f = get().touches_.fingers();
    if (index < 0 || index >= static_cast<int>(f.size())) {
        SNACK_WARN("Input::get_touch(" << index << "): only " << f.size() << " touches");
        return {};
    }
    return f[static_cast<std::size_t>(index)].touch;
}

bool Input::multi_touch_enabled() {
    return get().multi_touch_;
}

void Input::set_multi_touch_enabled(bool on) {
    Input& in = get();
    in.multi_touch_ = on;
    // The flag is only consulted when later events are applied, so fingers already tracked need
    // this separate call.
    if (!on) in.touches_.keep_primary_only();
}

// ---------------------------------------------------------------- keys and axes

bool Input::get_key(Key k) {
    return get().keys_.held(k);
}
bool Input::get_key_down(Key k) {
    return get().keys_.down(k);
}
bool Input::get_key_up(Key k) {
    return get().keys_.up(k);
}
bool Input::any_key() {
    return get().keys_.any_held() || get_mouse_button(0);
}
bool Input::any_key_down() {
    return get().keys_.any_down() || get_mouse_button_down(0);
}

float Input::axis(std::string_view name, bool raw) const {
    if (auto v = axes_.value(name, raw)) return *v;
    SNACK_WARN("Input: no axis named '" << name << "'; reading 0");
    return 0;
}

float Input::get_axis(std::string_view name) {
    return get().axis(name, false);
}
float Input::get_axis_raw(std::string_view name) {
    return get().axis(name, true);
}

// ---------------------------------------------------------------- backends

void Input::push(const InputEvent& e) {
    get().pending_.push_back(e);
}

// Only queues the releases: readers go on seeing the keys and fingers as held until the input step
// applies them, after the events already waiting. Fingers that have ended are left out, and the
// others are released where they last were.
void Input::release_all() {
    Input& in = get();
    for (const auto& f : in.touches_.fingers())
        if (f.touch.phase != TouchPhase::ended)
            in.pending_.push_back(InputEvent::up(f.touch.position, f.touch.finger_id));
    for (int i = 0; i < kKeyCount; ++i)
        if (in.keys_.held(static_cast<Key>(i)))
            in.pending_.push_back(InputEvent::key_up(static_cast<Key>(i)));
}

void Input::set_gate(InputGate* gate) {
    get().gate_ = gate;
}

InputScript& Input::script() {
    return get().script_;
}

}  // namespace engine
