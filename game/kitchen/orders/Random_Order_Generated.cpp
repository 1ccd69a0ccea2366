/*
 * Draws a new order whenever the component is enabled and writes it straight into the sprites of
 * the order board. The finished board is then mirrored to the two other displays, so copying has
 * to come after all five picks.
 */
#include "game/kitchen/orders/Random_Order_Generated.h"

#include "engine/core/log.h"

namespace game {
namespace {

void pick(engine::SpriteRenderer* board, const std::vector<std::string>& set) {
    if (!board) return;
    // With an empty set the board keeps the sprite it had, and that sprite is what gets copied on.
    if (set.empty()) {
        SNACK_WARN("order: an ingredient has no sprites to choose from");
        return;
    }
    board->sprite =
        set[static_cast<std::size_t>(engine::random().range(0, static_cast<int>(set.size())))];
}

void copy(engine::SpriteRenderer* from, engine::SpriteRenderer* to) {
    if (from && to) to->sprite = from->sprite;
}

}  // namespace

void Random_Order_Generated::on_enable() {
    // The first instance keeps _inst; a later one still draws its own order below.
    if (_inst && _inst.get() != this)
        SNACK_TRACE("Random_Order_Generated: an instance is already registered");
    else
        _inst = this;
    pick(Burger.get(), Burger_Change);
    pick(Vegetable.get(), Vegetable_Change);
    pick(Cheese.get(), Cheese_Change);
    pick(Souce.get(), Souce_Change);
    pick(Capsicum.get(), Capsicum_Change);
    // The three arrays list the ingredients in the same order, since the loops pair them by index.
    engine::SpriteRenderer* board[] = {Burger.get(), Vegetable.get(), Cheese.get(), Souce.get(),
                                       Capsicum.get()};
    engine::SpriteRenderer* r[] = {Burger_R.get(), Vegetable_R.get(), Cheese_R.get(), Souce_R.get(),
                                   Capsicum_R.get()};
    engine::SpriteRenderer* p[] = {burger_p.get(), vagitable_p.get(), chesse_p.get(), souce_p.get(),
                                   capsicum_p.get()};
    for (int i = 0; i < 5; ++i)
        copy(board[i], r[i]);
    for (int i = 0; i < 5; ++i)
        copy(board[i], p[i]);
}

}  // namespace game
