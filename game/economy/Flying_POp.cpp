/*
 * Steps an image through a list of sprite names in an endless coroutine.
 */
#include "game/economy/Flying_POp.h"

#include "engine/ui/image.h"

namespace game {

void Flying_POp::start() {
    // flip indexes the list and takes a remainder by its size, so it must not start on an empty
    // one.
    if (!CoinSprite.empty()) start_routine(flip());
}

engine::Routine Flying_POp::flip() {
    for (std::size_t i = 0;; i = (i + 1) % CoinSprite.size()) {
        if (auto* img = CoinFlying ? CoinFlying->get_component<engine::Image>() : nullptr)
            img->sprite = CoinSprite[i];
        co_await engine::wait(kFrame);
    }
}

}  // namespace game
