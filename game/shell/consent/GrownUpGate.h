#pragma once
// The grown-up check in front of every way out of the game (rate, more games, the privacy
// page, sharing) and the settings a parent owns. It asks for the answer to a sum written in
// words ("seven plus five"), tapped on a pad of big number keys: easy for any adult, out of
// reach for a child who cannot yet read or add. A wrong answer closes it without opening
// anything; the cancel key and the back key close it too. Play itself never waits on it.
//
// Using it (the gate object comes from add_parental_gate() in game/scenes/hub/consent_parts.h,
// once per scene):
//   - on a button: put a GrownUpButton on it (grown_up_button(button_object), GrownUpButton.h);
//     the button's own calls then run only after a right answer;
//   - from code: GrownUpGate::ask([] { ... }) runs the callback after a right answer, and
//     never when the check is cancelled, answered wrong or missing from the scene.
// Scenario access: the question's numbers are the fields First and Second; the keys are
// "Gate_Key_0" .. "Gate_Key_9", the way out "Gate_Cancel_Btn".

#include <cstdint>
#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace game {

class GrownUpGate : public engine::Component {
    SNACK_CLASS(GrownUpGate)
  public:
    // Both numbers lie in [kLowest, kHighest]: every answer has two digits.
    static constexpr int kLowest = 5;
    static constexpr int kHighest = 9;

    int First = 0;
    int Second = 0;
    int Typed = 0;                       // the digits tapped so far, as a number
    int Digits = 0;                      // how many
    engine::Ref<engine::Text> Question;  // "seven plus five"
    engine::Ref<engine::Text> Answer;    // what was tapped, "1 _"
    engine::Ref<engine::AudioSource> Voice;

    // Opens the scene's gate with a new question; on_pass runs after a right answer. False
    // (and nothing will run) when the scene has no gate.
    static bool ask(std::function<void()> on_pass);
    // The scene's gate, open or not; nullptr when it has none.
    static GrownUpGate* find();
    // True while a gate is open, and in the frame one closed on the back key, so that
    // other listeners of the back key leave that press alone.
    static bool holds_back_key();

    void open(std::function<void()> on_pass);
    bool is_open() const;
    void update() override;

    // A number key.
    void Digit(int digit);
    void Cancel();

    static std::string number_word(int n);

    static void describe(engine::ClassBuilder<GrownUpGate>& b) {
        b.field("First", &GrownUpGate::First)
            .field("Second", &GrownUpGate::Second)
            .field("Typed", &GrownUpGate::Typed)
            .method("Digit", &GrownUpGate::Digit)
            .method("Cancel", &GrownUpGate::Cancel);
    }

  private:
    void close();
    void show_typed();

    std::function<void()> on_pass_;
    std::int64_t back_key_frame_ = -1;  // the frame this gate last gave way to the back key
};

}  // namespace game
