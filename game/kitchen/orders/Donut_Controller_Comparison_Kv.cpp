/*
 * Copies the order drawn by Random_Order_Generated into order_taking when it awakes, and puts the
 * same sprites on the check pop-up. Ingredients are held as sprite names, and the first entry of
 * donut_order_generate is the customer's order, which order() and the order_ properties read.
 */
#include "game/kitchen/orders/Donut_Controller_Comparison_Kv.h"

#include "engine/core/log.h"
#include "game/kitchen/orders/Random_Order_Generated.h"

namespace game {

void Donut_Controller_Comparison_Kv::awake() {
    marks_total = 0;
    // The first instance stays registered; a later one is only traced and still records an order
    // in its own fields.
    if (_inst && _inst.get() != this) {
        SNACK_TRACE("Donut_Controller_Comparison_Kv: an instance is already registered");
    } else {
        _inst = this;
    }
    Random_Order_Generated* maker = Random_Order_Generated::_inst.get();
    if (!maker) {
        SNACK_TRACE(
            "Donut_Controller_Comparison_Kv: no order maker in the scene; nothing recorded");
        return;
    }
    // The order is written through front(), which needs at least one entry in the list.
    if (order_taking.donut_order_generate.empty()) order_taking.donut_order_generate.emplace_back();
    Donut_Creat& order = order_taking.donut_order_generate.front();
    // An unset renderer gives an empty name instead of a null access.
    auto name = [](const engine::Ref<engine::SpriteRenderer>& r) {
        return r ? r->sprite : std::string();
    };
    order.Burger = name(maker->Burger);
    order.Vegetable = name(maker->Vegetable);
    order.Cheese = name(maker->Cheese);
    order.Souce = name(maker->Souce);
    order.Capsicum = name(maker->Capsicum);
    // The sequence must match Compare_Pop_Up_Items, with sauce at 3 and capsicum at 4; Tick and
    // Cross hold those two the other way round.
    const std::string* shown[] = {&order.Burger, &order.Vegetable, &order.Cheese, &order.Souce,
                                  &order.Capsicum};
    // The bound is the pop-up's size, so a sixth item there would need a sixth name in shown, or
    // the loop would read past its end.
    for (std::size_t i = 0; i < Compare_Pop_Up_Items.size(); ++i)
        if (auto* img = Compare_Pop_Up_Items[i].get()) img->sprite = *shown[i];
}

const Donut_Creat& Donut_Controller_Comparison_Kv::order() const {
    // Static, so the returned reference stays valid when the list is empty.
    static const Donut_Creat none;
    return order_taking.donut_order_generate.empty() ? none
                                                     : order_taking.donut_order_generate.front();
}

void Donut_Controller_Comparison_Kv::describe(
    engine::ClassBuilder<Donut_Controller_Comparison_Kv>& b) {
    b.field("marks_total", &Donut_Controller_Comparison_Kv::marks_total);
    using C = Donut_Controller_Comparison_Kv;
    // The empty setters make the order and making properties read-only by name, unlike
    // marks_total, which is registered as a field.
    b.property(
        "order_Burger", [](const C& c) { return c.order().Burger; }, [](C&, std::string) {});
    b.property(
        "order_Vegetable", [](const C& c) { return c.order().Vegetable; }, [](C&, std::string) {});
    b.property(
        "order_Cheese", [](const C& c) { return c.order().Cheese; }, [](C&, std::string) {});
    b.property(
        "order_Souce", [](const C& c) { return c.order().Souce; }, [](C&, std::string) {});
    b.property(
        "order_Capsicum", [](const C& c) { return c.order().Capsicum; }, [](C&, std::string) {});
    // The burger being made, field by field.
    b.property(
        "making_Burger", [](const C& c) { return c.order_taking.order_making.Burger; },
        [](C&, std::string) {});
    b.property(
        "making_Vegetable", [](const C& c) { return c.order_taking.order_making.Vegetable; },
        [](C&, std::string) {});
    b.property(
        "making_Cheese", [](const C& c) { return c.order_taking.order_making.Cheese; },
        [](C&, std::string) {});
    b.property(
        "making_Souce", [](const C& c) { return c.order_taking.order_making.Souce; },
        [](C&, std::string) {});
    b.property(
        "making_Capsicum", [](const C& c) { return c.order_taking.order_making.Capsicum; },
        [](C&, std::string) {});
    // Exposes whether an instance is registered, not the instance itself.
    b.static_value("_inst", [] { return engine::Value{static_cast<bool>(_inst)}; });
}

}  // namespace game
