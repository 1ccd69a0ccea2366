#pragma once
// Weak handles to scene objects and components. A handle tests false once its target has
// been destroyed, so a script's "is it still there?" check is a plain bool test.

#include <cassert>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

struct Anchor {
    Object* target = nullptr;
};

// Base of everything a Ref can point at: owns the anchor that handles share.
class Object {
  public:
    Object() : anchor_(std::make_shared<Anchor>(Anchor{this})) {}
    // A copy is a new object: it gets an anchor of its own.
    Object(const Object&) : anchor_(std::make_shared<Anchor>(Anchor{this})) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { anchor_->target = nullptr; }

    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

  protected:
    // Called when the object is destroyed in the scene's sense, before its memory goes.
    void release_anchor() { anchor_->target = nullptr; }

  private:
    std::shared_ptr<Anchor> anchor_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: scripts write `field = nullptr`
    Ref(T* p) {             // NOLINT: implicit from a raw pointer like a script reference
        if (p) {
            anchor_ = static_cast<const Object*>(p)->anchor();
            ptr_ = p;
        }
    }
    Ref(T& p) : Ref(&p) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}  // NOLINT

    explicit operator bool() const { return anchor_ && anchor_->target != nullptr; }
    T* get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const {
        assert(*this && "dereferencing a destroyed or empty Ref");
        return ptr_;
    }
    T& operator*() const {
        assert(*this && "dereferencing a destroyed or empty Ref");
        return *ptr_;
    }
    void reset() {
        anchor_.reset();
        ptr_ = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    std::shared_ptr<Anchor> anchor_;
    T* ptr_ = nullptr;
};

}  // namespace engine
