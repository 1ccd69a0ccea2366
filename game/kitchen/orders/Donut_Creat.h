#pragma once
// One burger described by the names of its ingredient sprites. Orders and the burger the
// player builds are compared name by name, exactly and case-sensitively.

#include <string>

namespace game {

struct Donut_Creat {
    std::string Burger;  // the bun
    std::string Vegetable;
    std::string Cheese;
    std::string Souce;  // the sauce
    std::string Capsicum;
};

}  // namespace game
