/*
 * Compares the burger just built with its order and plays the resulting score out on three text
 * boards. awake queues Add_marks, which takes both burgers from the order manager, stores the
 * score in marks_total and starts count_up. That routine reads marks_total and tasted_, so both
 * must be set before it starts; it counts the boards up, swaps the count for the judges' marks and
 * ends with a verdict voice.
 */
#include "game/kitchen/judges/No_Count.h"

#include <cmath>
#include <sstream>

#include "engine/core/log.h"
#include "game/kitchen/check/order_check.h"
#include "game/kitchen/orders/Donut_Controller_Comparison_Kv.h"

namespace game {

namespace {

void play(engine::AudioSource* a) {
    if (a) a->play();
}

}  // namespace

void No_Count::awake() {
    if (!_inst) _inst = this;
    marks_total = 0;
    invoke("Add_marks", 0);
}

void No_Count::on_destroy() {
    if (_inst.get() == this) _inst.reset();
}

float No_Count::score(const Donut_Creat& order, const Donut_Creat& made) {
    // Two blanks are no match: an order without cheese earns no cheese mark when the burger has
    // none either.
    auto same = [](const std::string& a, const std::string& b) { return !a.empty() && a == b; };
    float m = 0;
    if (same(order.Burger, made.Burger)) m += 2;
    if (same(order.Vegetable, made.Vegetable)) m += 2;
    if (same(order.Cheese, made.Cheese)) m += 1;
    if (same(order.Capsicum, made.Capsicum)) m += 1;
    if (same(order.Souce, made.Souce)) m += 1;
    return m;
}

int No_Count::round_half_even(float v) {
    return static_cast<int>(std::nearbyint(v));  // the default rounding mode: halves to even
}

int No_Count::verdict(float m) {
    // The best burger scores 7, the most there is, and earns the best voice.
    if (m >= 7) return 2;
    // A 5 or 6 gets the middle voice; exactly 4, say bun and vegetable alone, still falls to 0.
    if (m > 4) return 1;
    return 0;
}

void No_Count::Add_marks() {
    Donut_Controller_Comparison_Kv* orders = Donut_Controller_Comparison_Kv::_inst.get();
    tasted_ = orders != nullptr;
    if (orders)
        marks_total = score(orders->order(), orders->order_taking.order_making);
    else
        SNACK_TRACE("No_Count: no order manager; the judges score 0 and say nothing");
    start_routine(count_up());
}

void No_Count::show_all(const std::string& s) {
    for (auto* t : {Marks_Text_Ch_1.get(), Marks_Text_Ch_2.get(), Marks_Text_Ch_3.get()})
        if (t) t->text = s;
}

engine::Routine No_Count::count_up() {
    counting_ = true;
    number_counter = 0;
    if (tasted_) play(Timer_s.get());
    while (number_counter < marks_total) {
        show_all(order_check::marks_text(number_counter));
        co_await engine::wait(kCountStep);
        // Rounding to hundredths stops the tenths drifting, so a score of 7 is reached in exactly
        // 70 steps, about 6 seconds.
        number_counter = std::round((number_counter + 0.1f) * 100) / 100;
    }
    // Nothing was tasted without an order: every board says 0.
    std::array<int, 3> marks{};
    if (tasted_)
        marks = judges(marks_total,
                       [](float lo, float hi) { return engine::runtime().random().range(lo, hi); });
    // Boards and marks pair up by index: a score of 7 puts 7/10 on the second board and draws from
    // 6 to 8 for its neighbours.
    engine::Text* boards[] = {Marks_Text_Ch_1.get(), Marks_Text_Ch_2.get(), Marks_Text_Ch_3.get()};
    for (std::size_t i = 0; i < 3; ++i)
        if (boards[i]) boards[i]->text = std::to_string(marks[i]) + "/10";
    if (Timer_s) Timer_s->stop();
    engine::AudioSource* voices[] = {good.get(), better.get(), best.get()};
    if (tasted_) play(voices[verdict(marks_total)]);
    counting_ = false;
}

void No_Count::describe(engine::ClassBuilder<No_Count>& b) {
    b.method("Add_marks", &No_Count::Add_marks)
        .field("marks_total", &No_Count::marks_total)
        .field("number_counter", &No_Count::number_counter);
}

}  // namespace game
