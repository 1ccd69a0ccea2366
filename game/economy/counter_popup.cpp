/*
 * Tracks coins earned and the progress of a coin burst in one shared state. A burst runs from
 * begin_burst() through coin_placed() to end_placing(), with taps allowed throughout, and exactly
 * one call reports that the counter should open.
 */
#include "game/economy/counter_popup.h"

namespace game::counter_popup {
namespace {

struct State {
    engine::Ref<engine::GameObject> button;
    int earned = 0;
    int placed = 0;
    int tapped = 0;
    bool placing = false;
    bool opened = false;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void set_next_button(engine::GameObject* button) {
    state().button = button;
}
engine::GameObject* next_button() {
    return state().button.get();
}

void earn(int coins) {
    if (coins > 0) state().earned += coins;
}
int earned() {
    return state().earned;
}
int take_earned() {
    int n = state().earned;
    state().earned = 0;
    return n;
}

void begin_burst() {
    State& s = state();
    s.placed = s.tapped = 0;
    s.placing = true;
    s.opened = false;
}
void coin_placed() {
    ++state().placed;
}
// Covers coins all tapped during placing: with 3 placed and 3 tapped this returns true. A burst
// with no coins also opens here.
bool end_placing() {
    State& s = state();
    s.placing = false;
    if (s.opened || s.tapped < s.placed) return false;
    s.opened = true;
    return true;
}
bool coin_tapped() {
    State& s = state();
    ++s.tapped;
    // While placing, more coins may follow, so even a tap on the last one so far must wait for
    // end_placing().
    if (s.opened || s.placing || s.tapped < s.placed) return false;
    s.opened = true;
    return true;
}

// Clears the counts and flags but keeps the next button.
void reset() {
    State& s = state();
    s.earned = s.placed = s.tapped = 0;
    s.placing = s.opened = false;
}

}  // namespace game::counter_popup
