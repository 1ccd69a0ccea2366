/*
 * Runs scenario scripts against a live engine and judges them by exit code and printed report. The
 * fixture registers the scenes, supplies hooks that log pointer calls, and builds a fresh
 * ScenarioRunner for each script on the engine and output stream that one test shares. A script
 * whose expectations hold gives 0, a failed expectation gives 1, and a script that cannot be
 * loaded or names something unknown gives 2. The last test uses the runtime hooks instead, so taps
 * travel through the input layer to a component and adverts are checked against the fake services.
 */
#include <sstream>

#include "engine/automation/scenario.h"
#include "tests/engine/test_support.h"

using namespace engine;

namespace {

struct Counter : Component {
    SNACK_CLASS(Counter)
  public:
    int count = 0;
    bool on = true;
    std::string label = "hi";
    // One value for the whole process: it outlives each Engine and carries over between tests, so
    // a test that reads it from a script must assign it first.
    static inline int made = 0;
    void Bump() { ++count; }
    void Add(int n) { count += n; }
    // Raises the same counter as Bump, so a script can tell that a tap arrived by reading
    // Counter.count.
    void on_mouse_down() override { ++count; }
    // The strings given here are the names scripts use, as in "call Box Add 4" or "expect field
    // Counter.count == 6". Renaming one breaks the scripts even though the C++ still compiles. The
    // static is registered apart because it is read without an object.
    static void describe(ClassBuilder<Counter>& b) {
        b.method("Bump", &Counter::Bump).method("Add", &Counter::Add);
        b.field("count", &Counter::count).field("on", &Counter::on).field("label", &Counter::label);
        b.static_field("made", &Counter::made);
    }
};

// The engine, output stream and logs last for one test, so several run calls within it share them.
// Text from an earlier script stays in the stream until the test clears it.
struct ScenarioTest : ::testing::Test {
    Engine e;
    std::ostringstream out;
    std::vector<std::string> pointer_log;
    ScenarioHooks hooks;
    ScenarioTest() {
        e.register_scene("Room", [](Scene& s) {
            s.create("Box").add_component<Counter>();
            GameObject& shelf = s.create("Shelf");
            // An inactive child, there for the checks on hidden objects. Scripts reach it by its
            // path, "Shelf/Hidden Thing", or by its bare name, quoted because of the space.
            s.create("Hidden Thing", &shelf.transform()).set_active(false);
        });
        e.register_scene("Hall", [](Scene&) {});
        // The cast cuts off the fraction, so a pointer at x = 6.67 is logged as "down 6". Only x
        // is kept, which is why the pointer test moves along that axis alone.
        hooks.pointer_down = [this](Vec2 p) {
            pointer_log.push_back("down " + std::to_string(int(p.x)));
        };
        hooks.pointer_move = [this](Vec2 p) {
            pointer_log.push_back("move " + std::to_string(int(p.x)));
        };
        hooks.pointer_up = [this] { pointer_log.push_back("up"); };
        hooks.take_sounds = [this] {
            // A moved-from vector is valid but its contents are unspecified. The explicit clear
            // makes sure that each sound is handed over once.
            auto s = std::move(pending_sounds);
            pending_sounds.clear();
            return s;
        };
    }
    std::vector<std::string> pending_sounds;
    // Returns 2 itself when the text does not load, and otherwise passes on the runner's own code.
    // As the runner can also answer 2, a test that must know whether anything ran has to look at
    // the output too.
    int run(const std::string& text) {
        ScenarioRunner r(e, hooks, out);
        if (!r.load_text(text)) return 2;
        return r.run();
    }
};

TEST_F(ScenarioTest, MalformedLinesAreRefusedBeforeAnythingRuns) {
    // Each entry has one fault of form. For example, "expect position Box 1" has no y, "expect
    // lacks Box" names no class, and the quote in "tap \"unclosed" never ends.
    const char* bad[] = {"wait soon",
                         "frobnicate",
                         "expect pref TotalCoin ~ 3",
                         "drag A sideways",
                         "pointer left 1 2",
                         "tap \"unclosed",
                         "expect field NoDot == 1",
                         "key Escape twice",
                         "expect position Box 1",
                         "expect scale Box 1",
                         "expect lacks Box"};
    for (const char* line : bad) {
        // The stream is shared by all rounds of the loop. Without this reset, a FAIL printed for
        // an earlier line would satisfy the check for the current one.
        out.str("");
        // The valid "start Room" comes first on purpose. If lines were run as they were read, it
        // would print an "ok" before the bad line was reached.
        EXPECT_EQ(run(std::string("start Room\n") + line + "\n"), 2) << line;
        EXPECT_NE(out.str().find("FAIL"), std::string::npos) << line;
        EXPECT_EQ(out.str().find("ok"), std::string::npos) << line;  // nothing ran
    }
}

// A number a command cannot hold refuses the script up front: it would otherwise be cut to
// another number (3e2 frames read as 3, 2147483648 stored as its negative) or wait nothing.
TEST_F(ScenarioTest, NumbersACommandCannotHoldAreRefused) {
    // Several entries sit one step past a limit: 2147483648 is one above the largest 32-bit int,
    // and 18446744073709551616 is 2 to the 64th, one above the largest 64-bit seed. 1e300 fits a
    // double but not a float. "int 1e3" is refused although it equals 1000, because whole numbers
    // must be written in plain digits.
    const char* bad[] = {"frames 3e2",
                         "frames 1.5",
                         "frames -1",
                         "frames 99999999999999999999",
                         "pref set K int 1e3",
                         "pref set K int 2147483648",
                         "pref set K int -2147483649",
                         "pref set K int 2.5",
                         "pref set K float 1e300",
                         "pref set K float nan",
                         "wait 1e300",
                         "wait inf",
                         "wait nan",
                         "wait -1",
                         "hold Box 1e300",
                         "drag Box to Shelf 1e300",
                         "drag Box by 1e300 0",
                         "drag Box by 1 1 1e300",
                         "pointer down 0 1e300",
                         "seed -1",
                         "seed 1e3",
                         "seed 18446744073709551616",
                         "call Box Add 2147483648",
                         "call Box Add 1e3",
                         "call-class Counter Add 1.5"};
    for (const char* line : bad) {
        out.str("");
        EXPECT_EQ(run(std::string("start Room\n") + line + "\n"), 2) << line;
        EXPECT_NE(out.str().find("FAIL"), std::string::npos) << line << ": " << out.str();
        EXPECT_EQ(out.str().find("ok"), std::string::npos) << line;  // nothing ran
    }
}

TEST_F(ScenarioTest, NumbersAtTheEdgesOfTheirTypeAreKept) {
    // The counterpart of the refusals above: the last value inside each limit has to survive
    // unchanged. 3e38 lies just under the float maximum of about 3.4e38 and is checked with ">"
    // because storing it as a float rounds it. "frames 0" is legal and waits for nothing. Box's
    // count starts at 0, so adding -2147483647 gives exactly that number.
    int rc = run(R"(seed 18446744073709551615
start Room
pref set Top int 2147483647
pref set Bottom int -2147483648
pref set Big float 3e38
expect pref Top == 2147483647
expect pref Bottom == -2147483648
expect pref Big > 2.9e38
frames 0
frames 3
wait 0.05
call Box Add -2147483647
expect field Counter.count == -2147483647
)");
    EXPECT_EQ(rc, 0) << out.str();
}

// On some platforms a folder can be opened like a file and yields no text, which could pass for a
// script with nothing to check. The load must therefore fail and name the path.
TEST_F(ScenarioTest, AFolderIsNotAScenario) {
    ScenarioRunner r(e, hooks, out);
    std::string dir = ::testing::TempDir();
    EXPECT_FALSE(r.load_file(dir));
    EXPECT_NE(out.str().find(dir), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("folder"), std::string::npos) << out.str();
}

TEST_F(ScenarioTest, ExpectationsOnScenesObjectsPrefsFieldsAndStatics) {
    Counter::made = 3;
    // Box's count goes from 0 to 1 with Bump, to 5 with Add 4, and to 6 with call-class, which
    // finds the component by its class instead of by an object's name. A pref that was never set
    // compares as 0, and an int pref may be compared with a fraction such as 39.5.
    int rc = run(R"(# a comment
seed 7
start Room
expect scene Room
expect active Box
expect inactive "Shelf/Hidden Thing"
expect exists "Hidden Thing"
expect missing Nobody
pref set TotalCoin int 40
expect pref TotalCoin == 40
expect pref TotalCoin >= 39.5
expect pref NeverSet == 0
call Box Bump
call Box Add 4
call-class Counter Bump
expect field Counter.count == 6
expect field Counter.on == true
expect field Counter.label == hi
expect static Counter.made > 2
start Hall
expect scene Hall
)");
    EXPECT_EQ(rc, 0) << out.str();
}

TEST_F(ScenarioTest, ComponentsAreCheckedOnTheirObject) {
    e.register_scene("Emptied", [](Scene& s) {
        GameObject& box = s.create("Box");
        // Box loses its Counter while Other keeps one. A check that searched the whole scene
        // instead of the named object would find Other's and wrongly fail "lacks Box Counter".
        destroy(&box.add_component<Counter>());
        s.create("Other").add_component<Counter>();
    });
    EXPECT_EQ(run("start Emptied\nexpect lacks Box Counter\nexpect has Other Counter\n"), 0)
        << out.str();
    EXPECT_EQ(run("start Emptied\nexpect has Box Counter\n"), 1);
    EXPECT_NE(out.str().find("'Box' has no Counter"), std::string::npos) << out.str();
    // Naming an object or a class that is not there is a broken script, not a failed check.
    EXPECT_EQ(run("start Emptied\nexpect lacks Nobody Counter\n"), 2);
    EXPECT_EQ(run("start Emptied\nexpect lacks Box NoSuchClass\n"), 2);
}

TEST_F(ScenarioTest, MissingRefusesAClassNameNoObjectEverBore) {
    // A class's name in "expect missing" would hold before anything happened.
    EXPECT_EQ(run("start Room\nexpect missing Counter\n"), 2);
    EXPECT_NE(out.str().find("expect lacks OBJECT Counter"), std::string::npos) << out.str();
    // An object that bore the name and is gone now is what "missing" is for.
    e.register_scene("Named", [](Scene& s) { s.create("Counter"); });
    // The object exists in Named and goes away when Hall starts, so the command refused above is
    // now accepted and holds.
    EXPECT_EQ(run("start Named\nexpect exists Counter\nstart Hall\nexpect missing Counter\n"), 0)
        << out.str();
}

TEST_F(ScenarioTest, PositionsAreWorldPointsWithinATolerance) {
    e.register_scene("Moved", [](Scene& s) {
        GameObject& parent = s.create("Parent");
        parent.transform().set_position({1, 2, 0});
        s.create("Child", &parent.transform()).transform().set_local_position({0.5f, -1, 3});
    });
    // The parent at (1, 2) plus the local offset (0.5, -1) puts the child at (1.5, 1) in the
    // world. An error of 0.005 on either axis passes, while the 0.1 error in the next script
    // fails.
    EXPECT_EQ(run("start Moved\nexpect position Child 1.5 1\nexpect position Child 1.505 0.995\n"),
              0)
        << out.str();
    EXPECT_EQ(run("start Moved\nexpect position Child 1.5 1.1\n"), 1);
    EXPECT_NE(out.str().find("it is at (1.5, 1)"), std::string::npos) << out.str();
}

TEST_F(ScenarioTest, ScalesAreTheObjectsOwnWithinATolerance) {
    e.register_scene("Grown", [](Scene& s) {
        GameObject& parent = s.create("Parent");
        parent.transform().set_local_scale({2, 2, 1});
        s.create("Child", &parent.transform()).transform().set_local_scale({0.5f, 0.25f, 1});
    });
    EXPECT_EQ(run("start Grown\nexpect scale Child 0.5 0.25\nexpect scale Parent 2.005 2\n"), 0)
        << out.str();
    // (1, 0.5) is the child's scale multiplied by its parent's 2. It has to fail, which shows that
    // the command reads the local scale and not the combined one.
    EXPECT_EQ(run("start Grown\nexpect scale Child 1 0.5\n"), 1);
    EXPECT_NE(out.str().find("its scale is (0.5, 0.25)"), std::string::npos) << out.str();
}

TEST_F(ScenarioTest, FailedExpectationGivesOneAndGoesOn) {
    int rc = run("start Room\nexpect scene Hall\nexpect pref TotalCoin == 1\nexpect active Box\n");
    EXPECT_EQ(rc, 1);
    EXPECT_NE(out.str().find(":2: expect scene Hall  FAIL: scene is 'Room'"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find(":4: expect active Box  ok"), std::string::npos);
}

TEST_F(ScenarioTest, UnknownObjectClassOrFieldStopsWithTwo) {
    // These lines are well formed but name something that does not exist, which gives 2 and not
    // the 1 of a failed check. The expectation added after each would hold, so it cannot be the
    // cause of the code.
    const char* cases[] = {"tap Nobody",
                           "call Box Nope",
                           "call-class Nobody Bump",
                           "expect field Counter.nope == 1",
                           "expect static Nobody.x == 1",
                           "start NoSuchScene"};
    for (const char* line : cases) {
        out.str("");
        EXPECT_EQ(run(std::string("start Room\n") + line + "\nexpect scene Room\n"), 2) << line;
    }
}

TEST_F(ScenarioTest, PointerCommandsDriveTheHooks) {
    e.register_scene("Far", [](Scene& s) { s.create("Box").transform().set_position({10, 0, 0}); });
    int rc = run("start Far\ntap Box\ndrag Box by -10 0 0.05\npointer down 2 0\nrelease\n");
    EXPECT_EQ(rc, 0) << out.str();
    // The tap gives the first "down 10" and "up". The drag lasts 0.05 s, which is three frames of
    // 1/60 s, so x goes from 10 to 6.67, 3.33 and 0, logged as 6, 3 and 0. The last pair comes
    // from "pointer down 2 0" and "release".
    EXPECT_EQ(pointer_log, (std::vector<std::string>{"down 10", "up", "down 10", "move 6", "move 3",
                                                     "move 0", "up", "down 2", "up"}));
}

TEST_F(ScenarioTest, SoundsCountSinceTheLastExpectation) {
    hooks.take_sounds = [this] {
        std::vector<std::string> s;
        if (e.time().frame_count == 2) s.push_back("Ding");
        if (e.time().frame_count == 2) s.push_back("Pop");
        return s;
    };
    EXPECT_EQ(run("start Room\nframes 2\nexpect sound Ding\nexpect sound Pop\nframes 1\nexpect "
                  "sound Ding\n"),
              1);
    EXPECT_NE(out.str().find(":6: expect sound Ding  FAIL"), std::string::npos) << out.str();
}

}  // namespace

#include "engine/automation/runtime_hooks.h"
#include "engine/input/input.h"
#include "engine/input/pointer_area.h"
#include "engine/services/fake_services.h"
#include "engine/services/services.h"

namespace {

// The runtime's own hooks: taps reach objects through the input layer, adverts go to the fake.
TEST(ScenarioRuntimeHooks, TapsReachObjectsAndAdvertsAreChecked) {
    Engine e;
    Input::get();
    FakeServices& fakes = Services::install_fakes();
    e.register_scene("Room", [](Scene& s) {
        GameObject& b = s.create("Button");
        // Away from the origin, so that the script's press at (0, 0) misses the pointer area while
        // a tap on Button hits it.
        b.transform().set_position({2, 1, 0});
        b.add_component<PointerArea>(Vec2{1, 1});
        b.add_component<Counter>();
    });
    std::ostringstream out;
    ScenarioRunner r(e, runtime_scenario_hooks(&fakes), out);
    // Count is 1 after the tap, still 1 after the press at the origin, and 2 after the hold. The
    // two advert checks come last: no interstitial was requested, so the first fails, while the
    // banner is indeed hidden.
    ASSERT_TRUE(r.load_text(R"(start Room
tap Button
expect field Counter.count == 1
pointer down 0 0
pointer up 0 0
expect field Counter.count == 1
hold Button 0.2
expect field Counter.count == 2
call Button Bump
expect ad interstitial Mode1
expect ad banner hidden
)"));
    EXPECT_EQ(r.run(), 1) << out.str();  // only the interstitial was never shown
    EXPECT_NE(out.str().find("no interstitial 'Mode1' was shown"), std::string::npos) << out.str();
    // These requests are made outside any script. The second runner still sees them because its
    // hooks read the same fakes, whose record survives "start Room".
    Services::ads().show_interstitial("Mode1");
    Services::ads().show_banner();
    std::ostringstream out2;
    ScenarioRunner r2(e, runtime_scenario_hooks(&fakes), out2);
    ASSERT_TRUE(r2.load_text("start Room\nexpect ad interstitial Mode1\nexpect ad banner shown\n"));
    EXPECT_EQ(r2.run(), 0) << out2.str();
}

}  // namespace
