#include "game/shell/dish_box.h"

#include "engine/core/log.h"

#if __has_include("engine/physics/physics3d.h")
#include "engine/physics/physics3d.h"
namespace game {
using Box = engine::BoxCollider;
}
#else
namespace game {
class DishBox : public engine::Component {
    SNACK_CLASS(DishBox)
  public:
    engine::Vec3 size{1, 1, 1};
};
using Box = DishBox;
}  // namespace game
#endif

namespace game {

namespace {
// Serves the two setters, which skip a null result; box_size looks for itself, so merely asking
// logs no warning.
Box* box_of(const engine::GameObject& dish) {
    Box* b = dish.get_component<Box>();
    if (!b) SNACK_WARN(dish.name() << " has no box collider to resize");
    return b;
}
}  // namespace

void add_dish_box(engine::GameObject& dish, engine::Vec3 size) {
    dish.add_component<Box>().size = size;
}

std::optional<engine::Vec3> box_size(const engine::GameObject& dish) {
    if (Box* b = dish.get_component<Box>()) return b->size;
    return std::nullopt;
}

void set_box_size(engine::GameObject& dish, engine::Vec3 size) {
    if (Box* b = box_of(dish)) b->size = size;
}

void set_box_depth(engine::GameObject& dish, float depth) {
    if (Box* b = box_of(dish)) b->size.z = depth;
}

}  // namespace game
