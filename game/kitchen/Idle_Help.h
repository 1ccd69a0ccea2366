#pragma once
// Help for a child who has stopped: after seven seconds without a touch the station's hint
// hand shows again and its last spoken prompt is said again, up to three times, the wait
// starting over with every touch. It only ever shows and says; nothing is taken away, so a
// slow child loses nothing.
//
// The hand it shows is the one shown last, if it went away without a new prompt since (a
// touch hid it, the step is still the same); with a hand still up it is only said again.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class Idle_Help : public engine::Component {
    SNACK_CLASS(Idle_Help)
  public:
    static constexpr double kIdle = 7.0;
    static constexpr int kRepeats = 3;

    double idle = 0;                       // game seconds without a touch
    int helped = 0;                        // help given since the last touch
    engine::Ref<engine::AudioSource> say;  // the source the prompt is said again on

    void start() override;
    void update() override;
    // Shows the hand and says the prompt now (what seven idle seconds do).
    void Help();

    static void describe(engine::ClassBuilder<Idle_Help>& b) {
        b.field("idle", &Idle_Help::idle)
            .field("helped", &Idle_Help::helped)
            .method("Help", &Idle_Help::Help);
    }

  private:
    struct Hand {
        engine::Ref<engine::GameObject> o;
        bool on = false;
        std::int64_t on_frame = -1;   // when it last came on
        std::int64_t off_frame = -1;  // when it last went off
    };
    void gather();
    void watch_hands();
    bool touched() const;

    std::vector<Hand> hands_;
    engine::Ref<engine::GameObject> shown_;  // a hand this help put up, hidden at a touch
    std::string prompt_;                     // the last prompt the station said
    std::int64_t prompt_frame_ = -1;
    std::int64_t own_frame_ = -1;  // the frame this help last said it (not a new prompt)
};

}  // namespace game
