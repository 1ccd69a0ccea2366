#pragma once
// The components a module advances each frame. Components add themselves when they start
// needing ticks; the module drops an entry once its component is gone or asks to leave, so
// nothing is ever called on a destroyed component.

#include <cstddef>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// Runtime state that a copy of its component (instantiate) must not take over: the copy
// starts with a fresh value.
template <class T>
struct NotCopied {
    T value{};
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }
};

template <class T>
class TickList {
  public:
    // `listed` is the component's own mark, so adding twice costs nothing.
    void add(T& item, NotCopied<bool>& listed) {
        if (listed.value) return;
        listed.value = true;
        items_.emplace_back(&item);
    }

    // Calls fn(item) for every listed item; fn returns false to leave the list (and must clear
    // its own mark). Items added during the walk wait for the next one.
    template <class F>
    void tick(F&& fn) {
        std::size_t n = items_.size();
        bool holes = false;
        for (std::size_t i = 0; i < n; ++i) {
            T* item = items_[i].get();
            if (!item || !fn(*item)) {
                items_[i].reset();
                holes = true;
            }
        }
        if (holes) std::erase_if(items_, [](const Ref<T>& r) { return !r; });
    }

    template <class F>
    void for_each(F&& fn) const {
        for (const auto& r : items_)
            if (T* item = r.get()) fn(*item);
    }
    std::size_t size() const { return items_.size(); }

  private:
    std::vector<Ref<T>> items_;
};

}  // namespace engine
