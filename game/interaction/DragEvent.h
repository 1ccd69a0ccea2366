#pragma once
// A list of parameterless callbacks that a draggable piece fires on press, on each drag step
// and on release. Callbacks run in the order they were added; a callback may add or remove
// callbacks while the list fires (the change counts from the next firing).

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace game {

class DragEvent {
  public:
    using Callback = std::function<void()>;

    DragEvent() = default;
    // A copied piece starts with nobody listening, like a freshly placed one.
    DragEvent(const DragEvent&) {}
    DragEvent& operator=(const DragEvent&) { return *this; }

    // Returns the token that removes this callback again.
    std::uint64_t subscribe(Callback f) {
        callbacks_.push_back({++last_token_, std::move(f)});
        return last_token_;
    }
    // Unknown or already removed tokens are ignored.
    void unsubscribe(std::uint64_t token) {
        std::erase_if(callbacks_, [token](const Entry& e) { return e.token == token; });
    }
    void fire() const {
        std::vector<Entry> now = callbacks_;
        for (const Entry& e : now)
            if (e.call) e.call();
    }
    bool empty() const { return callbacks_.empty(); }

  private:
    struct Entry {
        std::uint64_t token;
        Callback call;
    };
    std::vector<Entry> callbacks_;
    std::uint64_t last_token_ = 0;
};

}  // namespace game
