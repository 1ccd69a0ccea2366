// The build list, the scenes that register themselves and the scenes still to build must
// agree: a registered scene missing from the list cannot be loaded by number, a listed name
// with no builder must be owned up to as still to build, and a built scene must leave that
// list so it can shrink to empty.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/scenes/kit/build_list.h"
#include "game/scenes/kit/scene_registry.h"

namespace {

using Names = std::vector<std::string>;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// Only quoted in messages to tell the reader where to edit; the file is not opened.
const char* const kListFile = "game/scenes/kit/build_list.cpp";

// The quotes make the name ready to paste into SNACK_SCENE, and let a test match "Hub" without
// also matching a longer name that contains it.
std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// One line per disagreement, naming the scene and what to do about it.
Names scene_list_problems(const std::set<std::string>& registered, const Names& registered_twice,
                          const Names& build, const Names& still_to_build) {
    Names out;
    // Counting by name keeps duplicates visible while each name is still visited once, in sorted
    // order, however often it is listed.
    std::map<std::string, int> in_build, in_still;
    for (const auto& n : build)
        ++in_build[n];
    for (const auto& n : still_to_build)
        ++in_still[n];

    // Repeats need their own input because the registered set cannot hold a name twice.
    for (const auto& n : registered_twice)
        out.push_back(quoted(n) + " is registered by more than one scene file: keep one " +
                      "SNACK_SCENE(" + quoted(n) + ", ...)");
    // The count and the ownership check are independent, so one name can earn two lines.
    for (const auto& [n, count] : in_build) {
        if (count > 1)
            out.push_back(quoted(n) + " is in the build list " + std::to_string(count) +
                          " times: keep one (buttons load scenes by position), in " + kListFile);
        // A listed scene must be exactly one of built or still to build. Both means a stale entry,
        // neither means nobody answers for it; the other two cases add no line.
        bool built = registered.count(n) > 0, still = in_still.count(n) > 0;
        if (built && still)
            out.push_back(quoted(n) + " is built now: take it off the still-to-build list in " +
                          kListFile);
        else if (!built && !still)
            out.push_back(quoted(n) + " is in the build list but no scene registers it: " +
                          "register it with SNACK_SCENE in its scene file, or add it to the " +
                          "scenes still to build in " + kListFile);
    }
    // The loop above visits listed names only, so a registered scene absent from the list has to
    // be looked for from this side.
    for (const auto& n : registered)
        if (!in_build.count(n))
            out.push_back(quoted(n) + " has a scene but is not in the build list: " +
                          "add it to the build list in " + kListFile);
    // A name that is registered and still to build, yet not in the build list, is reported both
    // here and by the loop above.
    for (const auto& [n, count] : in_still) {
        if (count > 1)
            out.push_back(quoted(n) + " is on the still-to-build list " + std::to_string(count) +
                          " times: keep one, in " + kListFile);
        if (!in_build.count(n))
            out.push_back(quoted(n) + " is still to build but not in the build list: " +
                          "add it to the build list, or take it off the still-to-build list in " +
                          kListFile);
    }
    // Empty means that the lists agree.
    return out;
}

TEST(SceneListTest, TheBuildListTheRegisteredScenesAndTheScenesStillToBuildAgree) {
    std::set<std::string> registered;
    for (const auto& [name, fn] : game::SceneRegistry::all())
        registered.insert(name);
    // Stops at the single cause; with an empty registry, each listed scene not marked as still to
    // build would otherwise be reported separately.
    ASSERT_FALSE(registered.empty()) << "no scene registered itself: is the game library linked?";
    // Each problem is a non-fatal failure, so one run shows them all.
    for (const std::string& p :
         scene_list_problems(registered, game::SceneRegistry::registered_twice(),
                             game::build_list(), game::scenes_still_to_build()))
        ADD_FAILURE() << p;
}

TEST(SceneListTest, ScenesLoadedByNumberKeepTheirPositions) {
    // Buttons load these by position, so reordering the list sends players elsewhere.
    const Names& list = game::build_list();
    // Fatal because list[7] below needs eight entries, and indexing past the end of a vector is
    // undefined.
    ASSERT_GE(list.size(), 8u);
    EXPECT_EQ(list[0], "SplashScene");
    EXPECT_EQ(list[1], "0_0_Main_Scene");
    EXPECT_EQ(list[7], "SquishyBall_Play");
}

TEST(SceneListTest, EachKindOfDisagreementNamesTheSceneAndWhatToDo) {
    // Each name plays one part: Hub is registered twice, Home is listed twice, Done is built but
    // still marked as to build, Missing has no owner, Extra is unlisted, Later is marked twice and
    // Gone is marked but unlisted. That makes seven lines, and the matcher rejects any extra one,
    // such as a complaint about Later's valid place in the build list.
    Names problems = scene_list_problems({"Home", "Hub", "Extra", "Done"}, {"Hub"},
                                         {"Home", "Hub", "Done", "Missing", "Later", "Home"},
                                         {"Later", "Done", "Gone", "Later"});
    EXPECT_THAT(problems,
                UnorderedElementsAre(
                    AllOf(HasSubstr("\"Hub\""), HasSubstr("more than one scene file")),
                    AllOf(HasSubstr("\"Home\""), HasSubstr("2 times"), HasSubstr("keep one")),
                    AllOf(HasSubstr("\"Done\""), HasSubstr("take it off the still-to-build list")),
                    AllOf(HasSubstr("\"Missing\""), HasSubstr("register it with SNACK_SCENE"),
                          HasSubstr("add it to the scenes still to build")),
                    AllOf(HasSubstr("\"Extra\""), HasSubstr("add it to the build list")),
                    AllOf(HasSubstr("\"Later\""), HasSubstr("still-to-build list 2 times")),
                    AllOf(HasSubstr("\"Gone\""), HasSubstr("not in the build list"))));

    // The agreeing case: A and B are built, and C is listed without a scene but marked as still to
    // build.
    EXPECT_THAT(scene_list_problems({"A", "B"}, {}, {"A", "B", "C"}, {"C"}), testing::IsEmpty());
}

}  // namespace
