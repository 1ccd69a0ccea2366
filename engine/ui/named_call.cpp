/*
 * Resolves a wired call when it runs: first the target object, then a component by class name or
 * by operation, which goes to call_method.
 */
#include "engine/ui/named_call.h"

#include "engine/core/invoker.h"
#include "engine/core/log.h"

namespace engine {

bool NamedCall::call() const {
    GameObject* obj = target.get();
    if (!obj) {
        SNACK_WARN("call of '" << operation << "': its target object is missing or destroyed");
        return false;
    }
    // A named class allows no fallback: other components are not tried even if they have the
    // operation.
    if (!component.empty()) {
        Component* c = obj->get_component_by_class(component);
        if (!c) {
            SNACK_WARN("call of '" << operation << "': '" << obj->name() << "' has no "
                                   << component);
            return false;
        }
        return call_method(*c, operation, arg);
    }
    // The first match in component order ends the search, whatever its call returns.
    for (auto& c : obj->components())
        if (!c->destroying() && c->class_info().find_method(operation))
            return call_method(*c, operation, arg);
    SNACK_WARN("call of '" << operation << "': nothing on '" << obj->name()
                           << "' has that operation");
    return false;
}

}  // namespace engine
