#pragma once
// Statics of the game's classes (a station's counts, the level picked on the map, the
// loading screen's scene number, the driving run's coins) live for the whole run of the
// program, as the scripts they come from expect: a count left by one visit of a station is
// still there at the next. The session is different: the engine keeps it, so a new engine
// already starts with a fresh one.
//
// Tests play many runs in one process. A test that wants a run from the very start makes a
// new engine and calls start_statics_fresh() once, before building its scenes. The game
// never calls it: statics are never reset mid-run.
//
// A new static in a game class must be added to the list in fresh_start.cpp (the session
// test reads the game's headers and names any that is missing). Instance handles
// (engine::Ref statics such as `_inst`) are left out on purpose: they test false once
// their object, or its whole engine, is gone.

namespace game {

// Puts every static of the game's classes back to the value it had when the program began.
void start_statics_fresh();

}  // namespace game
