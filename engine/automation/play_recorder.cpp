/*
 * Writes a running play as scenario text and holds the input to what that text can express. For
 * each frame admit() picks and rewrites the events that may go through and keeps them in
 * admitted_; applied() then writes the line for them and updates the pointer and key state.
 * replayed_ counts the frames the replay will have run at the end of the file so far, and
 * catch_up() closes any gap with a "frames N" line before something new is written. begin() has to
 * come first, since it writes the head of the file, and finish() writes the closing checks and
 * takes the gate away.
 */
#include "engine/automation/play_recorder.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/automation/runtime_hooks.h"
#include "engine/core/number_text.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// A word of a scenario line: quoted when it holds a space or would read as a comment. A
// double quote cannot be written at all; callers leave such texts out.
std::string word(std::string_view w) {
    // An empty word is quoted as well; written bare it would vanish when the line is split.
    bool plain = !w.empty() && w.front() != '#' && w.find_first_of(" \t") == std::string::npos;
    return plain ? std::string(w) : "\"" + std::string(w) + "\"";
}

bool writable(std::string_view w) {
    // A double quote would end the quoted word early, and a line break would cut the scenario line
    // in two.
    return w.find_first_of("\"\n\r") == std::string_view::npos;
}

// Thousandths of a world unit (a tenth of a pixel at most), without trailing zeros.
std::string world_number(float v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    std::string s = buf;
    // "%.3f" writes a decimal point, so the loop stops there at the latest: "2.500" becomes "2.5",
    // and "10.000" becomes "10." and then "10". A tiny negative such as -0.0001 ends as "-0" and
    // is written "0".
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string value_text(const PrefValue& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) {
        char buf[48];
        // Nine significant digits are enough for a float to read back as exactly the same value.
        std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(*f));
        return buf;
    }
    return word(std::get<std::string>(v));
}

const char* type_word(const PrefValue& v) {
    return std::holds_alternative<int>(v)     ? "int"
           : std::holds_alternative<float>(v) ? "float"
                                              : "string";
}

// Lines that change the game without input, and how many frames each runs in the replay.
const std::map<std::string, int, std::less<>>& copied_commands() {
    // The counts must match what ScenarioRunner::execute() does: start, call and call-class end
    // with one frame, the others run none. A wrong count would shift all the input recorded after
    // the line.
    static const std::map<std::string, int, std::less<>> commands = {
        {"seed", 0},  {"fresh", 0}, {"pref", 0},       {"ad", 0},
        {"start", 1}, {"call", 1},  {"call-class", 1},
    };
    return commands;
}

}  // namespace

PlayRecorder::PlayRecorder(Engine& engine, std::unique_ptr<std::ostream> out)
    : engine_(engine), out_(std::move(out)) {
    // The gate is this object itself, so it has to stay alive until finish() takes it out again.
    Input::set_gate(this);
}

void PlayRecorder::write(const std::string& line) {
    *out_ << line << '\n';
    wrote_ = true;
}

void PlayRecorder::catch_up(std::int64_t frame) {
    // Nothing is written when the file is already there. With replayed_ at 10, catch_up(14) writes
    // "frames 4".
    if (frame <= replayed_) return;
    write("frames " + std::to_string(frame - replayed_));
    replayed_ = frame;
}

void PlayRecorder::begin(std::uint64_t seed) {
    write("# A recorded play. Replay it with: snackshack --headless --scenario FILE");
    write("seed " + std::to_string(seed));
    // "fresh" must stand before the pref lines, as it empties the store they fill.
    write("fresh");
    for (const auto& [key, value] : engine_.prefs().values()) {
        const auto* text = std::get_if<std::string>(&value);
        // Such a value cannot be written, so a comment in the file tells the reader that the
        // replay starts without it.
        if (!writable(key) || (text && !writable(*text))) {
            write("# left out: a saved value whose key or text holds a double quote");
            continue;
        }
        write("pref set " + word(key) + " " + type_word(value) + " " + value_text(value));
    }
    note_screen_size();
}

void PlayRecorder::scenario_line(const std::vector<std::string>& words) {
    if (finished_ || words.empty()) return;
    auto it = copied_commands().find(words[0]);
    if (it == copied_commands().end()) return;
    // The command came between two frames, so the frames run so far are written first. An input
    // line stops one frame short instead, because it runs its own frame.
    catch_up(engine_.time().frame_count);
    std::string line;
    for (const std::string& w : words)
        line += (line.empty() ? "" : " ") + word(w);
    write(line);
    // The frames the command runs in the replay are counted ahead; until the play has passed them,
    // admit() holds input back.
    replayed_ += it->second;
}

void PlayRecorder::finish() {
    if (finished_) return;
    // The checks below describe the game as it is now, so the replay must have run just as many
    // frames.
    catch_up(engine_.time().frame_count);
    write("expect scene " + word(engine_.active_scene().name()));
    for (const auto& [key, value] : engine_.prefs().values()) {
        const auto* text = std::get_if<std::string>(&value);
        // These were not written by begin() either, or have become unwritable since; they are left
        // unchecked.
        if (!writable(key) || (text && !writable(*text))) continue;
        write("expect pref " + word(key) + " == " + value_text(value));
    }
    out_->flush();
    finished_ = true;
    Input::set_gate(nullptr);
}

void PlayRecorder::on_scene_loaded(Scene& scene) {
    // The first scene is the "start" line's.
    if (finished_ || engine_.time().frame_count == 0) return;
    // The replay first runs the frame in which the scene came in, and only then checks its name.
    catch_up(engine_.time().frame_count);
    write("expect scene " + word(scene.name()));
}

void PlayRecorder::on_frame_end(const Time&) {
    if (!wrote_) return;
    // Flushing after each frame that wrote something means a play cut short loses no more than its
    // last lines.
    out_->flush();
    wrote_ = false;
}

void PlayRecorder::note_screen_size() {
    // The stored size starts at 0 by 0, so the first call writes a real size. Before any frame has
    // run, the catch_up() below gets -1 and writes nothing.
    if (Screen::width() == screen_w_ && Screen::height() == screen_h_) return;
    screen_w_ = Screen::width();
    screen_h_ = Screen::height();
    // Mid-play the new size came before this frame's input.
    catch_up(engine_.time().frame_count - 1);
    write("screen " + std::to_string(screen_w_) + " " + std::to_string(screen_h_));
}

void PlayRecorder::drop_what_cannot_play(std::vector<InputEvent>& pending) const {
    // Works on copies of the state, because these events may still wait for later frames; the
    // members change only in applied().
    bool held = held_;
    int source = source_finger_;
    auto keys = keys_;
    std::erase_if(pending, [&](const InputEvent& e) {
        if (!e.is_pointer()) {
            auto i = static_cast<std::size_t>(e.key);
            bool down = e.type == InputEvent::Type::key_down;
            // A key counts only when it changes state: a second "down" with no "up" between is
            // dropped, as is a key number outside the table.
            if (i >= keys.size() || keys[i] == down) return true;  // a repeat or a stray release
            keys[i] = down;
            return false;
        }
        if (!held) {
            if (e.type != InputEvent::Type::pointer_down) return true;  // hovering
            held = true;
            source = e.finger;
            return false;
        }
        // Finger 0 is let through because settle() gives admitted events that number, and one
        // still waiting must not be taken for another finger.
        if (e.finger != source && e.finger != 0) return true;  // a second finger
        if (e.type == InputEvent::Type::pointer_down) return true;
        // Whatever follows the release in the same batch needs a new press; a move after it is
        // hovering and goes.
        if (e.type == InputEvent::Type::pointer_up) held = false;
        return false;
    });
}

PlayRecorder::Admitted PlayRecorder::settle(const InputEvent& e) const {
    // The position goes through its written form and back, so the game gets what the replay will
    // parse. A world x of 1.23456 is written "1.235", and the game sees the screen point of 1.235.
    Vec2 world = screen_to_world(e.position);
    Admitted a{e, world_number(world.x), world_number(world.y)};
    Vec2 written;
    parse_finite_float(a.x, written.x);
    parse_finite_float(a.y, written.y);
    a.event.position = world_to_screen(written);
    a.event.finger = 0;
    return a;
}

// The result is how many events from the front of pending may go through in this frame: 0 holds
// them all back, 2 is a release with its move. After finish() all pass untouched.
std::size_t PlayRecorder::admit(const Time& t, std::vector<InputEvent>& pending) {
    admitted_.clear();
    if (finished_) return pending.size();
    note_screen_size();
    if (t.frame_count <= replayed_) return 0;  // a copied line already runs this frame
    drop_what_cannot_play(pending);
    auto is_move = [](const InputEvent& e) { return e.type == InputEvent::Type::pointer_move; };
    while (!pending.empty()) {
        if (is_move(pending.front())) {
            // Moves waiting together count as the last of them, or as the release after them.
            auto run_end = std::find_if_not(pending.begin(), pending.end(), is_move);
            // Keeps the last move of the run: three moves and a key become one move and the key.
            // The front is a move, so run_end - 1 is a valid place.
            pending.erase(pending.begin(), run_end - 1);
            if (pending.size() > 1 && pending[1].type == InputEvent::Type::pointer_up)
                pending.erase(pending.begin());
        }
        const InputEvent& e = pending.front();
        if (!e.is_pointer()) {
            admitted_.push_back({e, "", ""});
            return 1;
        }
        Admitted a = settle(e);
        if (e.type == InputEvent::Type::pointer_down) {
            // e refers to the front of pending, so its finger must be read before the next line
            // overwrites that event with finger 0.
            admitted_source_ = e.finger;
            pending.front() = a.event;
            admitted_.push_back(a);
            return 1;
        }
        if (e.type == InputEvent::Type::pointer_up) {
            // Written "pointer up X Y": the replay moves there and lifts in the same frame.
            Admitted move = a;
            // The same place is sent as a move and then a release, just as the scenario runner
            // does for "pointer up". Only the release gets a line.
            move.event.type = InputEvent::Type::pointer_move;
            pending.front() = a.event;
            pending.insert(pending.begin(), move.event);
            admitted_.push_back(move);
            admitted_.push_back(a);
            return 2;
        }
        if (a.x == last_x_ && a.y == last_y_) {  // no move at the written precision
            pending.erase(pending.begin());
            continue;
        }
        Vec2 world;
        parse_finite_float(a.x, world.x);
        parse_finite_float(a.y, world.y);
        // Both limits must hold for a move to wait. One 0.02 units from a place written in frame
        // 100 waits until frame 106, unless the pointer gets 0.05 away sooner.
        bool near = Vec2::distance(world, last_world_) < kMoveDistance &&
                    t.frame_count - last_pointer_frame_ < kMoveFrames;
        if (!near) {
            pending.front() = a.event;
            admitted_.push_back(a);
            return 1;
        }
        // The move waits; a key behind it need not.
        auto key = std::find_if(pending.begin() + 1, pending.end(),
                                [](const InputEvent& k) { return !k.is_pointer(); });
        if (key == pending.end()) return 0;
        // The key is copied before the erase makes its iterator invalid, then put in front, since
        // the count returned covers the front of the list.
        InputEvent k = *key;
        pending.erase(key);
        pending.insert(pending.begin(), k);
        admitted_.push_back({k, "", ""});
        return 1;
    }
    return 0;
}

void PlayRecorder::applied(const Time& t, std::span<const InputEvent> events) {
    if (events.empty() || admitted_.empty() || finished_) return;
    // Stops one frame short, as the line written below runs this frame in the replay.
    catch_up(t.frame_count - 1);
    // Fewer events may have been applied than were admitted, so the smaller count picks the last
    // one that really went in. That one stands for the frame.
    const Admitted& last = admitted_[std::min(events.size(), admitted_.size()) - 1];
    const InputEvent& e = last.event;
    if (!e.is_pointer()) {
        bool down = e.type == InputEvent::Type::key_down;
        keys_[static_cast<std::size_t>(e.key)] = down;
        write("key " + word(key_name(e.key)) + (down ? " down" : " up"));
    } else {
        const char* what = e.type == InputEvent::Type::pointer_down ? "down"
                           : e.type == InputEvent::Type::pointer_up ? "up"
                                                                    : "move";
        if (e.type == InputEvent::Type::pointer_down) {
            held_ = true;
            source_finger_ = admitted_source_;
        }
        if (e.type == InputEvent::Type::pointer_up) held_ = false;
        last_x_ = last.x;
        last_y_ = last.y;
        // Distance is measured from the written numbers, not from the raw pointer, so rounding
        // errors do not add up over a long drag.
        parse_finite_float(last.x, last_world_.x);
        parse_finite_float(last.y, last_world_.y);
        last_pointer_frame_ = t.frame_count;
        write(std::string("pointer ") + what + " " + last.x + " " + last.y);
    }
    replayed_ = t.frame_count;
    admitted_.clear();
}

}  // namespace engine
