#pragma once
// The order holder: the customer's orders (only the first is used) and the burger the player
// is building.

#include <vector>

#include "game/kitchen/orders/Donut_Creat.h"

namespace game {

struct Order_Taking {
    std::vector<Donut_Creat> donut_order_generate{Donut_Creat{}};
    Donut_Creat order_making;
};

}  // namespace game
