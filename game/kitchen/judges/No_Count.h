#pragma once
// The judges' score: the burger as built against the order (bun and vegetable 2 marks each,
// cheese, capsicum and sauce 1 each: 7 at most), counted up on the three judges' boards, then
// each judge's own mark out of 10 scattered around the score and a verdict voice.

#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/kitchen/orders/Donut_Creat.h"

namespace game {

class No_Count : public engine::Component {
    SNACK_CLASS(No_Count)
  public:
    static inline engine::Ref<No_Count> _inst;
    static constexpr double kCountStep = 0.085;  // seconds per tenth of a mark

    engine::Ref<engine::Text> Marks_Text_Ch_1, Marks_Text_Ch_2, Marks_Text_Ch_3;
    float marks_total = 0;
    engine::Ref<engine::AudioSource> good, better, best, Timer_s;
    float number_counter = 0;

    void awake() override;
    void on_destroy() override;
    void Add_marks();

    // The judges' score of a burger against its order.
    static float score(const Donut_Creat& order, const Donut_Creat& made);
    // The three judges' marks out of 10 for score m; `pick` draws a float in a closed range.
    template <class Pick>
    static std::array<int, 3> judges(float m, Pick pick);
    // Halves to even, as the boards round.
    static int round_half_even(float v);
    // The verdict voice for score m: 0 good, 1 better, 2 best.
    static int verdict(float m);
    bool counting() const { return counting_; }
    // False when there was no order to taste: the judges score 0 and stay quiet.
    bool tasted() const { return tasted_; }

    static void describe(engine::ClassBuilder<No_Count>& b);

  private:
    engine::Routine count_up();
    void show_all(const std::string& s);
    bool counting_ = false;
    bool tasted_ = false;
};

template <class Pick>
std::array<int, 3> No_Count::judges(float m, Pick pick) {
    if (m > 1)
        return {round_half_even(pick(m - 1, m + 1)), round_half_even(m),
                round_half_even(pick(m - 1, m + 1))};
    return {round_half_even(pick(0, m + 1)), round_half_even(pick(0, m + 1)),
            round_half_even(pick(0, m + 1))};
}

}  // namespace game
