/*
 * Stores position, rotation and scale relative to the parent and works out world values by
 * climbing the parent chain on each call, so a parent's change shows in its children without
 * touching them. Setters turn world values back into the parent's space and stamp the change.
 * Because only the changed transform is stamped, the "since" checks must climb the chain too.
 * Reparenting keeps the child lists, the scene's root list and the ownership of objects in step.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

Vec3 Transform::transform_point(Vec3 p) const {
    // Scale, then rotation, then offset: with offset 1, scale 2 and no rotation, 3 becomes 7.
    Vec3 r = local_position_ + local_rotation_ * Vec3::scale(local_scale_, p);
    return parent_ ? parent_->transform_point(r) : r;
}

Vec3 Transform::inverse_transform_point(Vec3 w) const {
    // Undoes the steps of transform_point in reverse, starting from the outermost ancestor.
    Vec3 p = parent_ ? parent_->inverse_transform_point(w) : w;
    return safe_divide(local_rotation_.inverse() * (p - local_position_), local_scale_);
}

bool Transform::moved_since(std::uint64_t stamp, const Transform* stop) const {
    // The stop transform itself is not checked, so movement shared with it does not count.
    for (const Transform* t = this; t && t != stop; t = t->parent_)
        if (t->moved_at_ > stamp) return true;
    return false;
}

bool Transform::rescaled_since(std::uint64_t stamp) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t->scaled_at_ > stamp) return true;
    return false;
}

Vec3 Transform::position() const {
    // The local position is already in the parent's space, so this transform's own rotation and
    // scale play no part.
    return parent_ ? parent_->transform_point(local_position_) : local_position_;
}

void Transform::set_position(Vec3 p) {
    local_position_ = parent_ ? parent_->inverse_transform_point(p) : p;
    moved_at_ = next_stamp();
}

Quat Transform::rotation() const {
    return parent_ ? (parent_->rotation() * local_rotation_).normalized() : local_rotation_;
}

void Transform::set_rotation(Quat q) {
    local_rotation_ = parent_ ? (parent_->rotation().inverse() * q).normalized() : q.normalized();
    moved_at_ = next_stamp();
}

Vec3 Transform::lossy_scale() const {
    // Multiplies per axis and ignores rotation, so it is only approximate under a rotated child of
    // an unevenly scaled parent.
    return parent_ ? Vec3::scale(parent_->lossy_scale(), local_scale_) : local_scale_;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

bool Transform::is_child_of(const Transform& other) const {
    // Starts at this, so a transform counts as its own child; set_parent relies on that to refuse
    // itself as a parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= child_count()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->game_object().name() != head || c->game_object().destroying()) continue;
        if (slash == std::string_view::npos) return c;
        // Siblings may share a name, so a failed search below one goes on to the next.
        if (Transform* deeper = c->find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

int Transform::sibling_index() const {
    if (parent_) {
        auto& list = parent_->children_;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    auto& list = owner_->scene().roots();
    return static_cast<int>(std::find(list.begin(), list.end(), owner_) - list.begin());
}

void Transform::set_sibling_index(int index) {
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::find(list.begin(), list.end(), this));
        // Clamped after the removal: of three children two remain, so 2 is the last place.
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, this);
    } else {
        Scene& s = owner_->scene();
        s.remove_root(*owner_);
        s.add_root(*owner_, index);
    }
}

void Transform::detach_from_parent() {
    moved_at_ = scaled_at_ = next_stamp();
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::find(list.begin(), list.end(), this));
        parent_ = nullptr;
    } else {
        owner_->scene().remove_root(*owner_);
    }
}

void Transform::set_parent(Transform* parent, bool keep_world) {
    if (parent == parent_) return;
    if (parent && parent->is_child_of(*this)) return;  // would make a cycle
    // World values are read while the old parent chain is still linked.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossy_scale();
    bool was_active = owner_->active_in_hierarchy();

    detach_from_parent();
    Scene& from = owner_->scene();
    Scene& to = parent ? parent->game_object().scene() : from;
    if (&to != &from) {
        // Moves the subtree's ownership; kept objects live in their own scene.
        std::vector<GameObject*> tree = detail::collect_tree(*owner_);
        // Each object is owned separately, so descendants must move one by one; their parent links
        // stay as they are.
        for (GameObject* o : tree)
            to.adopt(from.release(*o));
    }
    parent_ = parent;
    moved_at_ = scaled_at_ = next_stamp();
    if (parent) {
        parent->children_.push_back(this);
    } else {
        to.add_root(*owner_);
    }
    if (keep_world) {
        set_position(wp);
        set_rotation(wr);
        // World scale 6 under a parent of scale 2 gives local scale 3.
        local_scale_ = parent ? safe_divide(ws, parent->lossy_scale()) : ws;
        moved_at_ = scaled_at_ = next_stamp();
    }
    // Comes last, when links, scene and pose are settled, and only if the move changed whether the
    // object is active, as under an inactive parent.
    if (was_active != owner_->active_in_hierarchy()) owner_->scene().engine().refresh_tree(*owner_);
}

}  // namespace engine
