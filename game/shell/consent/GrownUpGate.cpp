/*
 * Asks for the sum of two random numbers and runs a stored callback only when the typed digits
 * match it. ask() finds the scene's gate, and open() stores the callback, draws the numbers and
 * activates the object. Digit() then collects keys until the answer's length is reached and closes
 * the gate, right or wrong. The object's active state is the open state, so there is no separate
 * flag to keep in step.
 */
#include "game/shell/consent/GrownUpGate.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace game {
namespace {

std::int64_t this_frame() {
    return engine::runtime().time().frame_count;
}

}  // namespace

std::string GrownUpGate::number_word(int n) {
    static const char* const kWords[] = {"zero", "one", "two",   "three", "four",
                                         "five", "six", "seven", "eight", "nine"};
    return n >= 0 && n <= 9 ? kWords[n] : std::to_string(n);
}

GrownUpGate* GrownUpGate::find() {
    GrownUpGate* gate = nullptr;
    engine::runtime().for_each_object([&](engine::GameObject& o) {
        gate = o.get_component<GrownUpGate>();
        return gate == nullptr;
    });
    return gate;
}

bool GrownUpGate::ask(std::function<void()> on_pass) {
    GrownUpGate* gate = find();
    if (!gate) {
        SNACK_ERROR("grown-up check: this scene has none, so nothing is opened");
        return false;
    }
    gate->open(std::move(on_pass));
    return true;
}

bool GrownUpGate::holds_back_key() {
    bool held = false;
    engine::runtime().for_each_object([&](engine::GameObject& o) {
        // Closing deactivates the object, so the frame stamp is what still claims the press for
        // listeners that run later in that frame.
        if (auto* g = o.get_component<GrownUpGate>())
            held = g->is_open() || g->back_key_frame_ == this_frame();
        return !held;
    });
    return held;
}

// Opening a gate that is already open drops the earlier callback and starts a new question.
void GrownUpGate::open(std::function<void()> on_pass) {
    on_pass_ = std::move(on_pass);
    // The + 1 lets kHighest itself be drawn, so sums run from 10 to 18.
    First = engine::random().range(kLowest, kHighest + 1);
    Second = engine::random().range(kLowest, kHighest + 1);
    Typed = 0;
    Digits = 0;
    if (Question) Question->text = number_word(First) + " plus " + number_word(Second);
    show_typed();
    game_object().set_active(true);
    if (Voice) Voice->play();
    SNACK_TRACE("grown-up check: " << First << " + " << Second);
}

bool GrownUpGate::is_open() const {
    return game_object().active_in_hierarchy();
}

void GrownUpGate::update() {
    if (!engine::Input::get_key_up(engine::Key::escape)) return;
    back_key_frame_ = this_frame();
    Cancel();
}

void GrownUpGate::Digit(int digit) {
    if (!is_open() || digit < 0 || digit > 9) return;
    Typed = Typed * 10 + digit;
    // Counted apart from Typed so that a leading 0 uses up a place: 0 then 5 is two digits and is
    // judged as 5.
    ++Digits;
    show_typed();
    const int answer = First + Second;
    // There is no confirm key: for 7 + 5, tapping 1 waits and the second tap is judged.
    if (Digits < static_cast<int>(std::to_string(answer).size())) return;
    // close() clears Typed and on_pass_, so both are taken out first. The callback runs last, with
    // the gate already shut, and may open it again.
    const int typed = Typed;
    auto pass = std::move(on_pass_);
    close();
    if (typed != answer) {
        SNACK_TRACE("grown-up check: " << typed << " is wrong; nothing opened");
        return;
    }
    if (pass) pass();
}

void GrownUpGate::Cancel() {
    SNACK_TRACE("grown-up check cancelled");
    close();
}

void GrownUpGate::close() {
    on_pass_ = nullptr;
    Typed = 0;
    Digits = 0;
    if (Voice) Voice->stop();
    game_object().set_active(false);
}

void GrownUpGate::show_typed() {
    if (!Answer) return;
    const int width = static_cast<int>(std::to_string(First + Second).size());
    std::string typed = Digits ? std::to_string(Typed) : "";
    std::string shown;
    for (int i = 0; i < width; ++i) {
        if (i) shown += ' ';
        shown += i < static_cast<int>(typed.size()) ? typed[static_cast<std::size_t>(i)] : '_';
    }
    Answer->text = shown;
}

}  // namespace game
