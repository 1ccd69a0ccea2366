/*
 * Keeps a list of named calls waiting for their game time and runs those due on each tick. A
 * called method may add or cancel calls, so cancelling only flags an entry, and tick() removes
 * flagged ones after the last call. Entries hold plain pointers to their targets, so a component's
 * calls have to be cancelled before it goes away.
 */
#include "engine/core/invoker.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

bool call_method(Component& target, std::string_view method, std::optional<int> arg) {
    const MethodInfo* m = target.class_info().find_method(method);
    if (!m) {
        SNACK_WARN(target.class_info().name() << " has no operation '" << method << "'");
        return false;
    }
    m->call(target, arg.value_or(0));
    return true;
}

void Invoker::add(Component& target, std::string method, double due, double repeat_every) {
    calls_.push_back(Call{&target, std::move(method), due, repeat_every, next_seq_++});
}

void Invoker::cancel(const Component& target, std::optional<std::string_view> method) {
    for (Call& c : calls_)
        if (c.target == &target && (!method || c.method == *method)) c.dead = true;
}

bool Invoker::is_invoking(const Component& target, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.dead && c.target == &target && c.method == method;
    });
}

std::size_t Invoker::size() const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.dead; }));
}

void Invoker::tick(double now) {
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].dead && calls_[i].due <= now + Time::kSlack) due.push_back(i);
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due
                                              : calls_[a].seq < calls_[b].seq;
    });
    // Indices may go stale once a method runs, so the batch is kept as sequence numbers. Calls
    // added meanwhile wait for a later tick.
    std::vector<std::uint64_t> seqs;
    for (std::size_t i : due)
        seqs.push_back(calls_[i].seq);
    for (std::uint64_t seq : seqs) {
        // Look the call up again: earlier calls may have cancelled or added calls.
        auto it =
            std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.seq == seq; });
        if (it == calls_.end() || it->dead) continue;
        Component* target = it->target;
        std::string method = it->method;
        // A negative interval means a single run. Otherwise missed runs are skipped, not made up:
        // due 1.0, every 0.5, now 3.0 gives a next due just after 3.0, not 1.5.
        if (it->every < 0) {
            // Flagged before the call, so the method no longer counts as pending and may schedule
            // itself again.
            it->dead = true;
        } else {
            // At most one run per frame, even for a tiny repeat rate.
            it->due = std::max(it->due + it->every, now + 1e-9);
        }
        // An unknown name drops all calls of that name on this target, so a repeating one doesn't
        // warn at every interval.
        if (!call_method(*target, method)) cancel(*target, method);
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.dead; }),
                 calls_.end());
}

}  // namespace engine
