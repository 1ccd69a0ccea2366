#pragma once
// Named arguments of a hash-argument tween, written the way scripts pass them:
//
//   htween::move_to(obj, {{"position", Vec3{1, 2, 0}}, {"time", 1.0},
//                         {"easetype", "easeOutElastic"}, {"looptype", "pingPong"}});
//
// Names are matched without regard to case ("easetype", "easeType").

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine {

class GameObject;
class Transform;

namespace htween {

class Arg {
  public:
    enum class Kind : unsigned char { Number, Flag, Text, Vector, Object, Null };

    Arg(int v) : kind_(Kind::Number), number_(v) {}                                // NOLINT
    Arg(long v) : kind_(Kind::Number), number_(static_cast<double>(v)) {}          // NOLINT
    Arg(long long v) : kind_(Kind::Number), number_(static_cast<double>(v)) {}     // NOLINT
    Arg(float v) : kind_(Kind::Number), number_(v) {}                              // NOLINT
    Arg(double v) : kind_(Kind::Number), number_(v) {}                             // NOLINT
    Arg(bool v) : kind_(Kind::Flag), number_(v ? 1 : 0) {}                         // NOLINT
    Arg(const char* v) : kind_(v ? Kind::Text : Kind::Null), text_(v ? v : "") {}  // NOLINT
    Arg(std::string v) : kind_(Kind::Text), text_(std::move(v)) {}                 // NOLINT
    Arg(std::string_view v) : kind_(Kind::Text), text_(v) {}                       // NOLINT
    Arg(Vec3 v) : kind_(Kind::Vector), vector_(v) {}                               // NOLINT
    Arg(Vec2 v) : kind_(Kind::Vector), vector_(v) {}                               // NOLINT
    Arg(Ease e) : kind_(Kind::Text), text_(ease_name(e)) {}                        // NOLINT
    Arg(GameObject* o);                                                            // NOLINT
    Arg(GameObject& o) : Arg(&o) {}                                                // NOLINT
    Arg(Transform* t);                                                             // NOLINT
    Arg(Transform& t) : Arg(&t) {}                                                 // NOLINT
    Arg(const Ref<GameObject>& r);                                                 // NOLINT
    Arg(std::nullptr_t) : kind_(Kind::Null) {}                                     // NOLINT

    Kind kind() const { return kind_; }
    // Numbers and flags as a number.
    std::optional<double> number() const;
    const std::string& text() const { return text_; }
    Vec3 vector() const { return vector_; }
    // The object passed; null when none was or it has been destroyed since.
    GameObject* object() const { return object_.get(); }
    // For telling calls apart: equal arguments give equal text.
    std::string describe() const;

  private:
    Kind kind_;
    double number_ = 0;
    std::string text_;
    Vec3 vector_{};
    Ref<GameObject> object_;
};

class Args {
  public:
    Args() = default;
    Args(std::initializer_list<std::pair<std::string, Arg>> items);  // NOLINT
    // Adds or replaces one argument.
    Args& set(std::string name, Arg value);

    const Arg* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::optional<double> number(std::string_view name) const;
    bool flag(std::string_view name, bool fallback = false) const;
    const std::vector<std::pair<std::string, Arg>>& items() const { return items_; }
    // A key for "the same call again": equal for the same names and values in any order.
    std::uint64_t fingerprint() const;

  private:
    std::vector<std::pair<std::string, Arg>> items_;
};

}  // namespace htween
}  // namespace engine
