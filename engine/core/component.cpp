/*
 * Gives scene behaviours their enabled state, timed routines and delayed calls by name. Little is
 * kept here: each request goes through the owning object to its scene and on to the engine, whose
 * scheduler and invoker do the work. The owner pointer is null until the component is attached,
 * and then the stop and cancel calls do nothing; name() and transform() need an owner.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

// Only enabled_ is carried over; the owner, list slot and lifecycle flags take their defaults, so
// a copy starts unattached and not yet awoken.
Component::Component(const Component& o) : Object(o), enabled_(o.enabled_) {}

Component::~Component() = default;

const ClassInfo& Component::class_info() const {
    static const ClassInfo info("Component");
    return info;
}

Transform& Component::transform() const {
    return game_object_->transform();
}
const std::string& Component::name() const {
    return game_object_->name();
}

void Component::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (game_object_) game_object_->scene().engine().refresh(*this);
}

bool Component::is_active_and_enabled() const {
    return enabled_ && game_object_ && game_object_->active_in_hierarchy();
}

RoutineHandle Component::start_routine(Routine r) {
    if (!r) return {};
    // What counts is the object being active, not enabled_: a disabled component on an active
    // object can still start routines.
    if (!game_object_ || !game_object_->active_in_hierarchy() || destroying_) {
        SNACK_WARN("routine not started: " << (game_object_ ? game_object_->name() : "?")
                                           << " is inactive");
        return {};
    }
    return game_object_->scene().engine().scheduler().start(*this, std::move(r));
}

void Component::stop_routine(const RoutineHandle& h) {
    if (game_object_) game_object_->scene().engine().scheduler().stop(h);
}

void Component::stop_all_routines() {
    if (game_object_) game_object_->scene().engine().scheduler().stop_all(*this);
}

void Component::invoke(std::string_view method, double delay) {
    invoke_repeating(method, delay, -1);
}

void Component::invoke_repeating(std::string_view method, double delay, double rate) {
    if (!class_info().find_method(method)) {
        SNACK_WARN("invoke: " << class_info().name() << " has no operation '" << method << "'");
        return;
    }
    Engine& e = game_object_->scene().engine();
    // The due moment is in game time: at time 10, a delay of 2 gives 12 and a delay of -1 gives
    // 10.
    e.invoker().add(*this, std::string(method), e.time().time + (delay < 0 ? 0 : delay), rate);
}

void Component::cancel_invoke() {
    if (game_object_) game_object_->scene().engine().invoker().cancel(*this);
}

void Component::cancel_invoke(std::string_view method) {
    if (game_object_) game_object_->scene().engine().invoker().cancel(*this, method);
}

bool Component::is_invoking(std::string_view method) const {
    return game_object_ && game_object_->scene().engine().invoker().is_invoking(*this, method);
}

}  // namespace engine
