// The tools that play by themselves, on a small game of their own: what counts as a target,
// the crawler's map and its verdicts, random play stopping on a stuck scene, and a crash in a
// branch of play reported without ending the tool.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/automation/crawler.h"
#include "engine/automation/monkey.h"
#include "engine/automation/runtime_hooks.h"
#include "engine/core/screen.h"
#include "engine/input/pointer_area.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// A tap loads the scene named, or with "crash" ends the program as a fault would.
class TapTo : public Component {
    SNACK_CLASS(TapTo)
  public:
    std::string scene;
    void on_pointer_click(const PointerEvent&) override {
        if (scene == "crash") std::abort();
        if (!scene.empty()) Engine::current().load_scene(scene);
    }
    static void describe(ClassBuilder<TapTo>&) {}
};

struct Spot {
    const char* name;
    const char* leads_to;  // "" for a tap that does nothing
    Vec2 at;
    int order = 0;
    Vec2 size{1.5f, 1.5f};
};

// Each scene of the little game and what can be tapped in it.
struct SceneSpots {
    const char* scene;
    std::vector<Spot> spots;
};

const std::vector<SceneSpots> kLittleGame = {
    {"Start", {{"Play", "Kitchen", {-3, 0}}, {"Door", "Stuck", {3, 0}}}},
    {"Kitchen", {{"Home", "Start", {0, 0}}}},
    {"Stuck", {}},
    // A sign over the button in front of it: only the sign takes the tap.
    {"Covered", {{"Hidden", "Start", {0, 0}}, {"Sign", "", {0, 0}, 5, {4, 4}}}},
    {"Faulty", {{"Boom", "crash", {-3, 0}}, {"Home", "Start", {3, 0}}}},
};

class ExplorerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::set_size(1280, 720);
        for (const SceneSpots& def : kLittleGame)
            e.register_scene(def.scene, [&def](Scene& s) {
                auto& cam = s.create("Main Camera");
                cam.set_tag("MainCamera");
                cam.transform().set_position({0, 0, -10});
                cam.add_component<Camera>();
                for (const Spot& spot : def.spots) {
                    auto& o = s.create(spot.name);
                    o.transform().set_position({spot.at.x, spot.at.y, 0});
                    o.add_component<PointerArea>(spot.size).sorting_order = spot.order;
                    o.add_component<TapTo>().scene = spot.leads_to;
                }
            });
    }

    Engine e;
    Explorer x{e, runtime_scenario_hooks(nullptr)};
    std::ostringstream out;
};

std::vector<std::string> names(const std::vector<PlayTarget>& targets) {
    std::vector<std::string> out;
    for (const auto& t : targets)
        out.push_back(t.name);
    return out;
}

TEST_F(ExplorerTest, OnlyWhatTakesTheTapIsATarget) {
    e.start("Covered");
    e.frame(1.0 / 60);
    EXPECT_EQ(names(x.targets()), std::vector<std::string>{"Sign"});
    e.find("Sign")->set_active(false);
    EXPECT_EQ(names(x.targets()), std::vector<std::string>{"Hidden"});
}

TEST_F(ExplorerTest, CrawlMapsEveryWayAndNamesTheSceneWithNone) {
    CrawlOptions o;
    o.first = "Start";
    o.patience = 1;
    CrawlMap map = Crawler(x, o, out).run();
    EXPECT_EQ(map.reached, (std::vector<std::string>{"Start", "Kitchen", "Stuck"})) << out.str();
    auto has_exit = [&](const char* from, const char* to, const char* via) {
        return std::any_of(map.exits.begin(), map.exits.end(), [&](const CrawlExit& x) {
            return x.from == from && x.to == to && x.via == via;
        });
    };
    EXPECT_TRUE(has_exit("Start", "Kitchen", "Play")) << out.str();
    EXPECT_TRUE(has_exit("Kitchen", "Start", "Home")) << out.str();
    EXPECT_TRUE(has_exit("Start", "Stuck", "Door")) << out.str();
    ASSERT_EQ(map.problems.size(), 1u) << out.str();
    EXPECT_NE(map.problems[0].find("Stuck: no way out"), std::string::npos);
    // The map draws the scenes reached and, dashed, those never reached.
    std::ostringstream dot;
    write_scene_map_dot(map, {"Start", "Kitchen", "Stuck", "Covered"}, dot);
    EXPECT_NE(dot.str().find("\"Start\" -> \"Kitchen\" [label=\"Play\"]"), std::string::npos);
    EXPECT_NE(dot.str().find("\"Stuck\" [label=\"Stuck\\n(no way out)\""), std::string::npos)
        << dot.str();
    EXPECT_NE(dot.str().find("\"Covered\" [style=\"rounded,dashed\""), std::string::npos)
        << dot.str();
}

TEST_F(ExplorerTest, CrashInABranchIsReportedAndTheCrawlGoesOn) {
    CrawlOptions o;
    o.first = "Faulty";
    o.patience = 1;
    CrawlMap map = Crawler(x, o, out).run();
    ASSERT_FALSE(map.problems.empty()) << out.str();
    EXPECT_NE(map.problems[0].find("Faulty: the game stopped after a tap on Boom (signal"),
              std::string::npos)
        << map.problems[0];
    EXPECT_NE(map.worst_code, 0);
    // The other button was still tried, from the scene as it was.
    EXPECT_TRUE(map.was_reached("Start")) << out.str();
}

TEST_F(ExplorerTest, RandomPlayStopsOnAStuckSceneAndPassesElsewhere) {
    struct Case {
        const char* scene;
        int code;
        const char* says;
    };
    for (const Case& c : {Case{"Stuck", 1, "stuck in Stuck after 0 events"},
                          Case{"Covered", 0, "Covered: 40 events, 0 scene changes"}}) {
        MonkeyOptions o;
        o.seed = 3;
        o.events = 40;
        o.patience = 1;
        o.scenes = {c.scene};
        std::ostringstream said;
        EXPECT_EQ(Monkey(x, o, said).run(), c.code) << said.str();
        EXPECT_NE(said.str().find(c.says), std::string::npos) << said.str();
    }
}

}  // namespace
}  // namespace engine
