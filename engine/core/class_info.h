/*
 * Turns member pointers and accessors into entries that can be used without knowing the class,
 * with values passed as Value. SNACK_CLASS registers a getter during static initialisation; the
 * first call of that getter runs build_class_info, which lets the class's describe fill the table
 * through a ClassBuilder. After that, class_info() on an object and ClassRegistry::find by name
 * lead to the same table. The entries cast the Component to their class unchecked, so use them
 * only with objects of the class whose table they came from.
 */
#pragma once
// Calls by name: each script class lists its public operations (none or one int argument),
// its public scalar fields and its statics. Buttons, animation events, send_message, invoke
// and the scenario runner all go through this table.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace engine {

class Component;

// Both kinds of method share one call signature. When takes_int is false the int is ignored, so a
// caller may pass any number.
struct MethodInfo {
    bool takes_int = false;
    std::function<void(Component&, int)> call;
};

// set returns false when the value cannot be converted, and the object is then left as it was.
struct FieldInfo {
    std::function<Value(const Component&)> get;
    std::function<bool(Component&, const Value&)> set;
};

// Like FieldInfo but without an object. A read-only static still has a set, which refuses every
// value.
struct StaticInfo {
    std::function<Value()> get;
    std::function<bool(const Value&)> set;
};

class ClassInfo {
  public:
    explicit ClassInfo(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    const MethodInfo* find_method(std::string_view name) const;
    const FieldInfo* find_field(std::string_view name) const;
    const StaticInfo* find_static(std::string_view name) const;

    const std::map<std::string, MethodInfo, std::less<>>& methods() const { return methods_; }
    const std::map<std::string, FieldInfo, std::less<>>& fields() const { return fields_; }
    const std::map<std::string, StaticInfo, std::less<>>& statics() const { return statics_; }

    // Open to ClassBuilder, which fills them. std::less<> lets the find functions search with a
    // string_view without making a string first.
    std::map<std::string, MethodInfo, std::less<>> methods_;
    std::map<std::string, FieldInfo, std::less<>> fields_;
    std::map<std::string, StaticInfo, std::less<>> statics_;

  private:
    std::string name_;
};

namespace detail {
template <class F>
Value to_value(const F& v) {
    // bool has to be tested first: it is also an integral type, and would otherwise be stored as
    // an integer and print as "1" instead of "true".
    if constexpr (std::is_same_v<F, bool>) {
        return Value{v};
    } else if constexpr (std::is_integral_v<F> || std::is_enum_v<F>) {
        return Value{static_cast<std::int64_t>(v)};
    } else if constexpr (std::is_floating_point_v<F>) {
        return Value{static_cast<double>(v)};
    } else {
        return Value{std::string(v)};
    }
}
// Returns false before touching out, so a refused value leaves the old one in place.
template <class F>
bool from_value(F& out, const Value& v) {
    if constexpr (std::is_same_v<F, bool>) {
        // Any number other than zero is true, so 0.5 sets the flag.
        out = to_number(v) != 0;
    } else if constexpr (std::is_integral_v<F> || std::is_enum_v<F>) {
        // Without this, to_number would turn the text into 0 and overwrite the field with it.
        if (is_text(v)) return false;
        // Fractions are cut toward zero: 2.9 becomes 2 and -2.9 becomes -2. Enums are set by their
        // number.
        out = static_cast<F>(static_cast<std::int64_t>(to_number(v)));
    } else if constexpr (std::is_floating_point_v<F>) {
        if (is_text(v)) return false;
        out = static_cast<F>(to_number(v));
    } else {
        // Every kind of value has a text form, so a string member accepts them all: the integer 3
        // is stored as "3", true as "true".
        out = to_string(v);
    }
    return true;
}
}  // namespace detail

// Filled by a class's static describe(ClassBuilder<T>&).
template <class T>
class ClassBuilder {
  public:
    // Only the ClassInfo is referenced, and the stored functions do not capture the builder, so it
    // can be dropped once describe returns.
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    ClassBuilder& method(const std::string& name, void (T::*fn)()) {
        // Assigning by name means a later registration replaces an earlier one. The two overloads
        // share the map, so a name cannot have both a plain and an int version.
        info_.methods_[name] = {false, [fn](Component& c, int) { (static_cast<T&>(c).*fn)(); }};
        return *this;
    }
    ClassBuilder& method(const std::string& name, void (T::*fn)(int)) {
        info_.methods_[name] = {true, [fn](Component& c, int a) { (static_cast<T&>(c).*fn)(a); }};
        return *this;
    }
    template <class F>
    ClassBuilder& field(const std::string& name, F T::*member) {
        // The functions capture the member pointer, not an object, so one entry serves every
        // instance of the class.
        info_.fields_[name] = {[member](const Component& c) {
                                   return detail::to_value(static_cast<const T&>(c).*member);
                               },
                               [member](Component& c, const Value& v) {
                                   return detail::from_value(static_cast<T&>(c).*member, v);
                               }};
        return *this;
    }
    // A field read and written through accessors, for values that clamp or notify on write
    // (get: const T& -> scalar, set: (T&, scalar)).
    template <class Get, class Set>
    ClassBuilder& property(const std::string& name, Get get, Set set) {
        using F = std::decay_t<decltype(get(std::declval<const T&>()))>;
        info_.fields_[name] = {
            [get](const Component& c) { return detail::to_value(get(static_cast<const T&>(c))); },
            [set](Component& c, const Value& v) {
                // Converted into a temporary first, so the setter runs only with a value that was
                // accepted.
                F tmp{};
                if (!detail::from_value(tmp, v)) return false;
                set(static_cast<T&>(c), tmp);
                return true;
            }};
        return *this;
    }
    template <class F>
    ClassBuilder& static_field(const std::string& name, F* var) {
        // Keeps the address of the variable, which must therefore live as long as the table, as a
        // static member does.
        info_.statics_[name] = {[var]() { return detail::to_value(*var); },
                                [var](const Value& v) { return detail::from_value(*var, v); }};
        return *this;
    }
    // A static read through a function (e.g. "is the instance set").
    ClassBuilder& static_value(const std::string& name, std::function<Value()> get) {
        info_.statics_[name] = {std::move(get), [](const Value&) { return false; }};
        return *this;
    }

  private:
    ClassInfo& info_;
};

// Every script class, by name; classes add themselves at program start.
class ClassRegistry {
  public:
    using Getter = const ClassInfo& (*)();
    static bool add(std::string_view name, Getter getter);
    static const ClassInfo* find(std::string_view name);
    static std::vector<std::string> names();
};

// A class without a describe still gets a table with its name and no entries. The same happens,
// with no compile error, when describe cannot be called with a ClassBuilder<T>&, for example one
// inherited from a base class that takes the base's builder.
template <class T>
ClassInfo build_class_info(const char* name) {
    ClassInfo info(name);
    if constexpr (requires(ClassBuilder<T> & b) { T::describe(b); }) {
        ClassBuilder<T> b(info);
        T::describe(b);
    }
    return info;
}

}  // namespace engine

// Put in the public part of every script class. The class may define
//   static void describe(engine::ClassBuilder<ThisClass>& b);
// to list its operations, fields and statics.
#define SNACK_CLASS(T)                                                             \
  public:                                                                          \
    static const ::engine::ClassInfo& static_class_info() {                        \
        static const ::engine::ClassInfo info = ::engine::build_class_info<T>(#T); \
        return info;                                                               \
    }                                                                              \
    const ::engine::ClassInfo& class_info() const override {                       \
        return static_class_info();                                                \
    }                                                                              \
    std::unique_ptr<::engine::Component> clone() const override {                  \
        if constexpr (std::is_copy_constructible_v<T>) {                           \
            return std::make_unique<T>(*this);                                     \
        } else {                                                                   \
            return nullptr;                                                        \
        }                                                                          \
    }                                                                              \
    static inline const bool snack_class_registered_ =                             \
        ::engine::ClassRegistry::add(#T, &T::static_class_info);
