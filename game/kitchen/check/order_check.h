#pragma once
// How a built burger is held against the customer's order: the bun by the one the player
// picked, every other kind by any placed piece of that kind. Each kind scores once however
// many matching pieces lie on the burger; extra or wrong pieces cost nothing.

#include <array>
#include <string>
#include <vector>

#include "game/kitchen/orders/Donut_Creat.h"

namespace game::order_check {

// The check's slots, in the order the ticks and crosses stand: bun, vegetable, cheese,
// capsicum, sauce.
enum Slot { bun = 0, vegetable, cheese, capsicum, sauce };
inline constexpr int kSlots = 5;
inline constexpr float kMarksPerMatch = 2;

// The kind of a placed piece by its sprite name; -1 for one that is none of the four (the
// patty, say).
int kind_of(const std::string& sprite);

struct Result {
    std::array<bool, kSlots> match{};
    float marks = 0;
    // The burger as built: the bun picked, and of each other kind the placed piece that
    // matches the order, else the first placed piece of that kind, else nothing.
    Donut_Creat made;
};

Result compare(const Donut_Creat& order, const std::string& picked_bun,
               const std::vector<std::string>& placed);

// Marks as the boards show them: 2, 4 ... 10, with a fraction only when there is one.
std::string marks_text(float marks);

// The same order field of a slot.
const std::string& field(const Donut_Creat& d, Slot s);
std::string& field(Donut_Creat& d, Slot s);

}  // namespace game::order_check
