#include "tests/fuzz/fuzz_targets.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/automation/scenario.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/media/sound_bank.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "engine/services/services.h"
#include "engine/services/settings.h"

namespace fuzz {
namespace {

std::string_view text_of(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Says what promise broke and stops, so the fuzzer keeps the input.
[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

// A folder of this process's own for the store's files, emptied before each input and removed
// when the process ends.
struct StoreFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("snack-fuzz-store-" + std::to_string(::getpid()));
    StoreFolder() { std::filesystem::create_directories(path); }
    ~StoreFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;
};
const std::filesystem::path& store_folder() {
    static const StoreFolder folder;
    return folder.path;
}

void write_file(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One input holds the database and its write-ahead log: the first four bytes (big-endian)
// give the database's length, the database follows and the rest is the log (no log file when
// it is empty). An input too short for the length is a database alone.
struct StoreInput {
    std::string_view database;
    std::string_view log;
};
StoreInput store_input(std::string_view in) {
    if (in.size() < 4) return {in, {}};
    auto byte = [&](std::size_t i) { return std::size_t{static_cast<unsigned char>(in[i])}; };
    std::size_t n = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    in.remove_prefix(4);
    if (n > in.size()) n = in.size();
    return {in.substr(0, n), in.substr(n)};
}

// One engine for every input: the services live in it and the scenario runner needs one.
engine::Engine& the_engine() {
    static engine::Engine e;
    return e;
}

}  // namespace

void quiet_logs() {
    engine::log::set_sink([](engine::log::Level, std::string_view) {});
}

int scenario(const std::uint8_t* data, std::size_t size) {
    std::ostringstream out;
    engine::ScenarioRunner runner(the_engine(), {}, out);
    runner.load_text(std::string(text_of(data, size)), "fuzz");
    return 0;
}

int settings(const std::uint8_t* data, std::size_t size) {
    engine::Settings s = engine::Settings::parse(text_of(data, size), "fuzz");
    for (std::string_view key : {"store_page", "developer_page", "privacy_policy", "more_games"})
        s.get(key);
    // The services read their numbers and switches from the settings as the game starts.
    the_engine();
    engine::Services::install_desktop(s);
    engine::Services::install_fakes(std::move(s));
    return 0;
}

int sounds(const std::uint8_t* data, std::size_t size) {
    engine::SoundBank bank;
    bank.load_text(text_of(data, size), "fuzz");
    for (const std::string& name : bank.names()) {
        bank.duration(name);
        const engine::Clip& clip = bank.clip(name);
        if (clip.empty()) broken("an empty clip (a sound always plays, at least as a blip)");
        for (float v : clip.samples)
            if (!(v >= -1.0f && v <= 1.0f)) broken("a sample outside [-1, 1]");
    }
    return 0;
}

int store(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& dir = store_folder();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        std::filesystem::remove_all(e.path(), ec);
    const std::filesystem::path file = dir / "prefs.sqlite";
    StoreInput in = store_input(text_of(data, size));
    write_file(file, in.database);
    if (!in.log.empty()) write_file(file.string() + "-wal", in.log);

    // No other program holds these files: nothing to wait for.
    const engine::SqlitePrefStore::Waits waits{.open_ms = 0, .save_ms = 0};
    bool saved = false;
    {
        engine::SqlitePrefStore p(file, waits);
        p.set_int("TotalCoin", 1234);
        saved = p.save() && p.persistent();
    }
    // A save that said it was done is there when the file is opened again.
    engine::SqlitePrefStore again(file, waits);
    if (saved && again.get_int("TotalCoin") != 1234) broken("a confirmed save was lost");
    return 0;
}

Target find_target(std::string_view name) {
    if (name == "scenario") return &scenario;
    if (name == "settings") return &settings;
    if (name == "sounds") return &sounds;
    if (name == "store") return &store;
    return nullptr;
}

const char* target_names() {
    return "scenario, settings, sounds, store";
}

}  // namespace fuzz
