#include "game/economy/coin_events.h"

#include "engine/core/log.h"

namespace game::coins {
namespace {
GenerateFn& handler() {
    static GenerateFn h;
    return h;
}
}  // namespace

void generate(engine::Vec3 from) {
    if (handler())
        handler()(from);
    else
        SNACK_TRACE("coin asked for at (" << from.x << ", " << from.y
                                          << ") with no wallet in the scene");
}

void set_generate_handler(GenerateFn fn) {
    handler() = std::move(fn);
}
bool has_handler() {
    return static_cast<bool>(handler());
}

}  // namespace game::coins
