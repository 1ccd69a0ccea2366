#pragma once
// Writes a play as a scenario that replays it: the seed, the store it started from, the
// screen's size, the first scene, then every pointer press, move and release (in world
// coordinates) and every key, with the frames between them, an "expect scene" line at each
// change of scene and, at the end, the scene and every saved value.
//
// It stands in the input step as its gate, so the game is given exactly what the file says:
// one recorded line per frame (a second event waits for the next frame, 1/60 s later), the
// player's finger at the position the written numbers turn back into, and moves thinned: a
// move goes through once the pointer is kMoveDistance away from the last written place, or
// kMoveFrames frames after it, whichever comes first. Only one finger plays while recording
// (a scenario has one pointer); hover moves of a mouse with no button down are left out.
// The run must be stepped by the virtual clock's fixed frame, as the replay is.

#include <bitset>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/module.h"
#include "engine/input/input_gate.h"
#include "engine/input/key.h"

namespace engine {

class PlayRecorder final : public Module, public InputGate {
  public:
    static constexpr float kMoveDistance = 0.05f;  // world units
    static constexpr int kMoveFrames = 6;

    // Installs itself as the input step's gate of the engine's input layer.
    PlayRecorder(Engine& engine, std::unique_ptr<std::ostream> out);

    // The head of the file: the seed, then "fresh" and the store's values as they are now, so
    // the replay starts from the same progress whatever its data folder holds.
    void begin(std::uint64_t seed);
    // A scenario line that changes the game other than by input (seed, fresh, pref, ad, start,
    // call), copied where it ran; the rest are input the gate records, or checks and
    // screenshots that change nothing. The app starts its first scene through this as well.
    void scenario_line(const std::vector<std::string>& words);
    // The end: the frames up to now, the scene and every saved value. Stops recording.
    void finish();
    bool finished() const { return finished_; }
    std::ostream& stream() { return *out_; }

    void on_scene_loaded(Scene& scene) override;
    void on_frame_end(const Time& t) override;
    std::size_t admit(const Time& t, std::vector<InputEvent>& pending) override;
    void applied(const Time& t, std::span<const InputEvent> events) override;

  private:
    // An admitted event and the world position written for it.
    struct Admitted {
        InputEvent event;
        std::string x, y;
    };
    void write(const std::string& line);
    // Writes "frames N" so that the replay has run `frame` frames at this point of the file.
    void catch_up(std::int64_t frame);
    void drop_what_cannot_play(std::vector<InputEvent>& pending) const;
    bool player_finger(int finger) const { return finger == source_finger_ || finger == 0; }
    // Turns the event's screen position into the written world numbers and back.
    Admitted settle(const InputEvent& e) const;
    void note_screen_size();

    Engine& engine_;
    std::unique_ptr<std::ostream> out_;
    std::int64_t replayed_ = 0;  // frames the replay has run at the end of the file so far
    bool held_ = false;
    int source_finger_ = 0;  // the backend's id of the finger that plays
    int admitted_source_ = 0;
    std::bitset<kKeyCount> keys_;
    std::string last_x_, last_y_;
    Vec2 last_world_;
    std::int64_t last_pointer_frame_ = 0;
    std::vector<Admitted> admitted_;
    int screen_w_ = 0, screen_h_ = 0;
    bool wrote_ = false;
    bool finished_ = false;
};

}  // namespace engine
