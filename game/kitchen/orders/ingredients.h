#pragma once
// The ingredient sprites the kitchen draws on. An order is a set of these names, and the
// topping scene offers the same ones, so a match is an equality of names.

#include <string>
#include <vector>

namespace game::ingredients {

// Every bun the topping table offers, in the order of its buttons: an order may ask for any.
inline const std::vector<std::string>& buns() {
    static const std::vector<std::string> v = {"bun_sesame", "bun_plain", "bun_brioche",
                                               "bun_wholewheat", "bun_pretzel"};
    return v;
}
inline const std::vector<std::string>& vegetables() {
    static const std::vector<std::string> v = {"lettuce", "tomato", "onion"};
    return v;
}
inline const std::vector<std::string>& cheeses() {
    static const std::vector<std::string> v = {"cheese_slice", "cheese_melt", "cheese_swiss"};
    return v;
}
inline const std::vector<std::string>& sauces() {
    static const std::vector<std::string> v = {"ketchup", "mustard", "mayo"};
    return v;
}
inline const std::vector<std::string>& capsicums() {
    static const std::vector<std::string> v = {"capsicum_red", "capsicum_green", "capsicum_yellow"};
    return v;
}

}  // namespace game::ingredients
