/*
 * Looks up operations, fields and statics by name, keeps the table of all script classes, and
 * converts values to text or numbers. An unknown name gives null, not an error. The class table
 * holds getter functions, so registering a class is cheap and its description is built when the
 * getter is first called.
 */
#include "engine/core/class_info.h"

#include <cstdio>

namespace engine {

const MethodInfo* ClassInfo::find_method(std::string_view name) const {
    auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second;
}
const FieldInfo* ClassInfo::find_field(std::string_view name) const {
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : &it->second;
}
const StaticInfo* ClassInfo::find_static(std::string_view name) const {
    auto it = statics_.find(name);
    return it == statics_.end() ? nullptr : &it->second;
}

namespace {
// A function-local static is created on first use, so classes can register during static
// initialisation whichever source file is initialised first.
std::map<std::string, ClassRegistry::Getter, std::less<>>& table() {
    static std::map<std::string, ClassRegistry::Getter, std::less<>> t;
    return t;
}
}  // namespace

bool ClassRegistry::add(std::string_view name, Getter getter) {
    // emplace keeps the first entry, so a second class with the same name is ignored and the
    // result is still true.
    table().emplace(std::string(name), getter);
    return true;
}

const ClassInfo* ClassRegistry::find(std::string_view name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second();
}

std::vector<std::string> ClassRegistry::names() {
    std::vector<std::string> out;
    for (auto& [n, g] : table())
        out.push_back(n);
    return out;
}

std::string to_string(const Value& v) {
    struct V {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            char buf[64];
            // %g keeps six significant digits: 0.1234567 gives "0.123457" and 1000000.0 gives
            // "1e+06".
            std::snprintf(buf, sizeof buf, "%g", d);
            return buf;
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(V{}, v);
}

double to_number(const Value& v) {
    struct V {
        double operator()(bool b) const { return b ? 1 : 0; }
        double operator()(std::int64_t i) const { return static_cast<double>(i); }
        double operator()(double d) const { return d; }
        // Text counts as 0 even when it holds digits, so "12" gives 0. Use is_text first where
        // that matters.
        double operator()(const std::string&) const { return 0; }
    };
    return std::visit(V{}, v);
}

bool is_text(const Value& v) {
    return std::holds_alternative<std::string>(v);
}

}  // namespace engine
