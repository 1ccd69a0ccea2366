#pragma once
// Position, rotation and scale of a scene object relative to its parent; world values are
// derived through the parent chain on demand. Every change takes a fresh number from one
// counter (its change stamp), so a reader that noted the counter can tell with a walk up the
// parents whether anything that places the object moved since, without computing world poses.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& game_object() const { return *owner_; }

    Vec3 local_position() const { return local_position_; }
    void set_local_position(Vec3 p) {
        local_position_ = p;
        moved_at_ = next_stamp();
    }
    Quat local_rotation() const { return local_rotation_; }
    void set_local_rotation(Quat q) {
        local_rotation_ = q.normalized();
        moved_at_ = next_stamp();
    }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_scale(Vec3 s) {
        local_scale_ = s;
        moved_at_ = scaled_at_ = next_stamp();
    }

    // The counter as it stands: any later change of any transform gets a larger stamp.
    static std::uint64_t stamp_now() { return last_stamp_; }
    // Whether this transform or a parent changed pose, scale or parent after `stamp`.
    bool moved_since(std::uint64_t stamp) const { return moved_since(stamp, nullptr); }
    // The same, looking only at this transform and its parents below `stop` (excluded).
    bool moved_since(std::uint64_t stamp, const Transform* stop) const;
    // Whether this transform or a parent changed scale or parent after `stamp`.
    bool rescaled_since(std::uint64_t stamp) const;

    Vec3 position() const;
    void set_position(Vec3 p);
    Quat rotation() const;
    void set_rotation(Quat q);
    // Product of the scales up the chain (exact when no parent is rotated against a
    // non-uniform scale).
    Vec3 lossy_scale() const;

    Vec3 euler_angles() const { return rotation().euler_angles(); }
    void set_euler_angles(Vec3 e) { set_rotation(Quat::euler(e)); }
    Vec3 local_euler_angles() const { return local_rotation_.euler_angles(); }
    void set_local_euler_angles(Vec3 e) { set_local_rotation(Quat::euler(e)); }

    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }

    Vec3 transform_point(Vec3 local) const;
    Vec3 inverse_transform_point(Vec3 world) const;
    void translate(Vec3 delta_world) { set_position(position() + delta_world); }
    // Rotates by Euler angles about the object's own axes.
    void rotate(Vec3 euler) { set_local_rotation(local_rotation_ * Quat::euler(euler)); }

    Transform* parent() const { return parent_; }
    // Re-parents (nullptr: to the scene root). With keep_world the world position, rotation
    // and scale stay as they were.
    void set_parent(Transform* parent, bool keep_world = true);
    Transform& root();
    bool is_child_of(const Transform& other) const;

    int child_count() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A descendant by name, or a "A/B" path of names; inactive children count.
    Transform* find(std::string_view path) const;

    int sibling_index() const;
    void set_sibling_index(int index);
    void set_as_first_sibling() { set_sibling_index(0); }
    void set_as_last_sibling() { set_sibling_index(1 << 30); }

  private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    void detach_from_parent();
    static std::uint64_t next_stamp() { return ++last_stamp_; }

    static inline std::uint64_t last_stamp_ = 0;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 local_position_{};
    Quat local_rotation_{};
    Vec3 local_scale_{1, 1, 1};
    std::uint64_t moved_at_ = next_stamp();
    std::uint64_t scaled_at_ = moved_at_;
};

}  // namespace engine
