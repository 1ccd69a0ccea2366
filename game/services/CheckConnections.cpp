/*
 * Starts one endless routine that polls the device's network state and shows or hides the notice
 * to match.
 */
#include "game/services/CheckConnections.h"

#include "engine/core/log.h"
#include "engine/services/services.h"
#include "game/shell/session/show.h"

namespace game {

void CheckConnections::start() {
    start_routine(watch());
}

engine::Routine CheckConnections::watch() {
    for (;;) {
        // Waiting comes first, so the notice stays as the scene set it until the first look.
        co_await engine::wait(kEvery);
        const bool online = engine::Services::device().network_reachable();
        if (online)
            SNACK_TRACE("network reachable: notice hidden");
        else
            SNACK_TRACE("no network: notice shown");
        show(obj, !online);
    }
}

}  // namespace game
