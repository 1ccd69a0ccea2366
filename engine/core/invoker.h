#pragma once
// Delayed and repeating calls of named operations, on game time.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class Invoker {
  public:
    void add(Component& target, std::string method, double due, double repeat_every);
    // Cancels the named calls of target, or all of them with no name.
    void cancel(const Component& target, std::optional<std::string_view> method = std::nullopt);
    bool is_invoking(const Component& target, std::string_view method) const;
    // Runs every call due at game time `now`, earliest first.
    void tick(double now);
    std::size_t size() const;
    void clear() { calls_.clear(); }

  private:
    struct Call {
        Component* target;
        std::string method;
        double due;
        double every;  // < 0: once
        std::uint64_t seq;
        bool dead = false;
    };
    std::vector<Call> calls_;
    std::uint64_t next_seq_ = 0;
};

// Calls a registered operation by name on one component; false (and a warning line) when the
// class has no such operation.
bool call_method(Component& target, std::string_view method, std::optional<int> arg = std::nullopt);

}  // namespace engine
