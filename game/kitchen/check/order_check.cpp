/*
 * Scores a built burger against an order and records what was built. compare() sorts each placed
 * piece into a slot with kind_of(), then uses field() to reach the matching string in both the
 * order and the result, so one loop serves all four kinds of filling. The bun is handled apart,
 * from the player's pick.
 */
#include "game/kitchen/check/order_check.h"

#include <algorithm>
#include <sstream>

#include "game/kitchen/orders/ingredients.h"

namespace game::order_check {

namespace {

const std::vector<std::string>& names_of(Slot s) {
    switch (s) {
        case vegetable:
            return ingredients::vegetables();
        case cheese:
            return ingredients::cheeses();
        case capsicum:
            return ingredients::capsicums();
        case sauce:
            return ingredients::sauces();
        default:
            return ingredients::buns();
    }
}

}  // namespace

std::string marks_text(float marks) {
    std::ostringstream o;
    o << marks;
    return o.str();
}

int kind_of(const std::string& sprite) {
    // Buns are not searched, so a name found only among them gives -1 and compare() passes over
    // it.
    for (Slot s : {vegetable, cheese, capsicum, sauce}) {
        const auto& names = names_of(s);
        if (std::find(names.begin(), names.end(), sprite) != names.end()) return s;
    }
    return -1;
}

const std::string& field(const Donut_Creat& d, Slot s) {
    switch (s) {
        case vegetable:
            return d.Vegetable;
        case cheese:
            return d.Cheese;
        case capsicum:
            return d.Capsicum;
        case sauce:
            return d.Souce;
        default:
            return d.Burger;
    }
}

std::string& field(Donut_Creat& d, Slot s) {
    // The cast only takes back the const added on this line, since d itself came in non-const.
    return const_cast<std::string&>(field(static_cast<const Donut_Creat&>(d), s));
}

Result compare(const Donut_Creat& order, const std::string& picked_bun,
               const std::vector<std::string>& placed) {
    Result r;
    r.made.Burger = picked_bun;
    // An order without a bun scores nothing here, even when the pick is empty as well.
    r.match[Slot::bun] = !order.Burger.empty() && picked_bun == order.Burger;
    for (const std::string& piece : placed) {
        int k = kind_of(piece);
        if (k < 0) continue;
        auto slot = static_cast<Slot>(k);
        const std::string& wanted = field(order, slot);
        std::string& made = field(r.made, slot);
        // A match overwrites an earlier wrong piece, but a wrong piece fills only an empty field.
        // If A is wanted and B, A, B are placed, made goes B, A and stays A.
        if (!wanted.empty() && piece == wanted) {
            r.match[slot] = true;
            made = piece;
        } else if (made.empty()) {
            made = piece;
        }
    }
    // Marks are added from the flags after the loop, so duplicates count once; three matches give
    // 6.
    for (bool m : r.match)
        if (m) r.marks += kMarksPerMatch;
    return r;
}

}  // namespace game::order_check
