#include "game/shell/menus/Meal_On_Tray.h"

#include "engine/core/log.h"
#include "game/shell/menus/kept_dishes.h"

namespace game {

void Meal_On_Tray::start() {
    const std::array<const std::array<const char*, 2>*, 3> dishes = {
        &kept_dishes::kBurger, &kept_dishes::kFries, &kept_dishes::kDrink};
    served_ = 0;
    for (std::size_t i = 0; i < dishes.size(); ++i) {
        engine::GameObject* stock = Stock[i].get();
        engine::GameObject* dish = kept_dishes::find(*dishes[i]);
        if (!stock || !dish) continue;
        engine::Transform& spot = stock->transform();
        dish->transform().set_parent(spot.parent(), false);
        dish->transform().set_local_position(spot.local_position());
        dish->transform().set_local_scale({dish_scale, dish_scale, 1});
        stock->set_active(false);
        ++served_;
    }
    SNACK_TRACE("Meal_On_Tray: " << served_ << " dish(es) made in this round served");
}

}  // namespace game
