// Bounds on what the game reads: a folder, an endless device or an enormous file where a text
// file belongs, drawings that declare enormous sizes, sounds of thousands of stacked layers and
// an absurd advert length each get a clear line and a sensible default, and the game goes on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/automation/scenario.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/media/sound_bank.h"
#include "engine/media/sprite_catalog.h"
#include "engine/media/svg_cache.h"
#include "engine/media/synth.h"
#include "engine/services/desktop_services.h"
#include "engine/services/services.h"
#include "engine/services/settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The folder path is set by the member's initializer, which runs before the constructor body that
// clears and creates the folder.
struct ReadBounds : ::testing::Test {
    fs::path dir = fs::temp_directory_path() /
                   ("snack-bounds-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    ReadBounds() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ReadBounds() override { fs::remove_all(dir); }
};

// Each reader of a text file, with the file it is handed; true when it read the file.
struct Reader {
    const char* what;
    bool (*read)(const fs::path&, std::string& said);
};

// Settings::load returns an object whether or not the file could be read, so success is judged by
// its having entries. A readable file without settings would count as not read.
bool read_settings(const fs::path& p, std::string& said) {
    log::Capture cap;
    Settings s = Settings::load(p);
    said = cap.text();
    return s.size() > 0;
}
bool read_scenario(const fs::path& p, std::string& said) {
    Engine e;
    // The scenario runner writes its complaints to the stream it is given, so they are taken from
    // there and not from a log capture.
    std::ostringstream out;
    ScenarioRunner r(e, ScenarioHooks{}, out);
    bool ok = r.load_file(p.string());
    said = out.str();
    return ok;
}
bool read_sounds(const fs::path& p, std::string& said) {
    log::Capture cap;
    SoundBank bank;
    bool ok = bank.load_file(p.string());
    said = cap.text();
    return ok;
}

TEST_F(ReadBounds, TextFilesThatAreNotTextAreRefusedWithTheReason) {
    // The file starts with a well-formed line, so its contents are no reason to refuse it at the
    // start. The inner braces close the stream before the file is resized.
    const fs::path huge = dir / "huge.txt";
    { std::ofstream(huge) << "a = b\n"; }
    // 64 << 20 is 67,108,864 bytes.
    fs::resize_file(huge, std::uintmax_t{64} << 20);  // sparse: large, not slow to make
    const fs::path folder = dir / "settings.ini";
    fs::create_directories(folder);
    struct File {
        fs::path path;
        const char* reason;
    };
    // Reading /dev/zero never reaches an end, so a loader that read first and checked later would
    // not return. The folder carries a file's name, so the name alone gives nothing away.
    const File files[] = {
        {"/dev/zero", "not a plain file"},
        {folder, "folder"},
        {huge, "bytes"},
    };
    const Reader readers[] = {
        {"settings", &read_settings},
        {"scenario", &read_scenario},
        {"sounds", &read_sounds},
    };
    for (const Reader& r : readers) {
        for (const File& f : files) {
            SCOPED_TRACE(std::string(r.what) + " from " + f.path.string());
            std::string said;
            EXPECT_FALSE(r.read(f.path, said));
            // The message has to name the path as well as the cause, for all nine pairs of reader
            // and file.
            EXPECT_NE(said.find(f.path.string()), std::string::npos) << said;
            EXPECT_NE(said.find(f.reason), std::string::npos) << said;
        }
    }
}

TEST_F(ReadBounds, DrawingsDeclaringEnormousSizesBecomePlaceholders) {
    struct Case {
        const char* name;
        const char* size;
    };
    // The first two declare the size through width and height, one of them with an exponent. The
    // third has only a viewBox, and only its width of 50000 is too large, so one side over the
    // limit is enough.
    const Case cases[] = {
        {"giant", "width='1e9' height='1e9'"},
        {"large", "width='20000' height='20000'"},
        {"boxed", "viewBox='0 0 50000 10'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir / (std::string(c.name) + ".svg"))
            << "<svg xmlns='http://www.w3.org/2000/svg' " << c.size
            << "><rect width='10' height='10' fill='#f00'/></svg>";
        log::Capture cap;
        SvgCache cache(dir.string());
        EXPECT_FALSE(cache.intrinsic_size(c.name).found);
        EXPECT_TRUE(cache.is_placeholder(c.name));
        // Asked for without a size, which would mean the declared one: 20000 by 20000 pixels at 4
        // bytes each is 1.6 GB.
        const Surface& s = cache.get(c.name);
        EXPECT_LE(s.width(), SvgCache::kMaxSide);
        EXPECT_LE(s.height(), SvgCache::kMaxSide);
        EXPECT_TRUE(cap.contains("more than 4096 a side")) << cap.text();
    }
    EXPECT_FALSE(svg_declared_size("<svg width='1e9' height='1e9'>"));
    // The limit itself is allowed: 4096 passes, and only more than that is refused.
    EXPECT_TRUE(svg_declared_size("<svg width='4096' height='10'>"));
}

TEST(ReadBoundsSound, ThousandsOfStackedLongLayersAreCutToABudget) {
    std::string description = "tone 440 60 vol=0.1";
    // The plus sign starts a layer together with the first, so the sound stays 60 seconds long
    // while the work grows to 2001 * 60 = 120,060 seconds of tone.
    for (int i = 0; i < 2000; ++i)
        description += "; + tone 440 60 vol=0.1";
    log::Capture cap;
    Clip c = synthesize(description, "Stacked");
    // The budget drops layers and does not shorten the sound; described_seconds below must agree
    // with the length really made.
    EXPECT_NEAR(c.duration(), 60.0, 0.01);
    EXPECT_TRUE(cap.contains("add up to more than")) << cap.text();
    EXPECT_NEAR(described_seconds(description), 60.0, 0.01);
}

TEST(ReadBoundsSettings, AnAbsurdAdvertLengthTakesTheDefault) {
    // Each value gets past a different careless check: 1e300 is a finite number, inf parses as
    // one, nan compares false with any limit, and 121 looks quite ordinary.
    for (const char* text : {"1e300", "inf", "nan", "121"}) {
        SCOPED_TRACE(text);
        Engine e;
        Settings s;
        s.set("rewarded_seconds", text);
        log::Capture cap;
        DesktopServices& d = Services::install_desktop(s);
        Services::ads().show_rewarded_video("Car", [] {});
        // No frame runs between the start of the advert and this check, so what remains is the
        // full length, the default 5 seconds.
        EXPECT_DOUBLE_EQ(d.ads.rewarded_remaining(), 5.0);
        EXPECT_TRUE(cap.contains("rewarded_seconds")) << cap.text();
    }
}

}  // namespace
}  // namespace engine
