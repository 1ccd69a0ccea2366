#pragma once
// The fuzz targets: one function per file format the game reads, taking the raw bytes of one
// input and handing them to the real reading code. libFuzzer drives them with mutated inputs
// (tools/fuzz.sh); the test command replays the saved corpora through the same functions, so
// an input that once crashed keeps being tried.
//
// A target returns normally for any input it survives; a broken promise of the reader (not
// just a refusal of bad input) aborts, so the fuzzer reports it as a finding.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

using Target = int (*)(const std::uint8_t* data, std::size_t size);

// A scenario script, read and checked line by line as --scenario reads it.
int scenario(const std::uint8_t* data, std::size_t size);
// assets/settings.ini, read and handed to the services that take their numbers from it.
int settings(const std::uint8_t* data, std::size_t size);
// A sound description file: every sound named in it is measured and synthesised.
int sounds(const std::uint8_t* data, std::size_t size);
// The preference store's file and its write-ahead log (see store_input() in the .cpp for how
// one input holds both), opened, saved to and opened again.
int store(const std::uint8_t* data, std::size_t size);

// The target of a name ("scenario", "settings", "sounds", "store"); null for any other.
Target find_target(std::string_view name);
// The names, for usage lines.
const char* target_names();

// Keeps the readers' warning lines out of the fuzzer's output (every bad input says why).
void quiet_logs();

}  // namespace fuzz
