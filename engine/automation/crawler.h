#pragma once
// The crawler: plays the game from its first scene as a child would, tapping everything that
// takes a tap, and maps the scenes it reached and how it left each (a button, the back key, a
// timer). Stations that a tap does not finish are played by their steps (scenario lines).
// Each tap that might lead away is tried in a branch of its own (explorer.h), so the crawl
// goes on from the scene as it was; a branch that reaches a new scene explores it there.

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/automation/explorer.h"

namespace engine {

struct CrawlOptions {
    std::string first;
    double budget_seconds = 240;  // wall clock for the whole crawl
    double settle = 1.0;          // game seconds given a scene before anything is tapped
    double tap_wait = 1.2;        // game seconds after each tap and the back key
    double patience = 12;         // game seconds waited for a timer to lead on
    int taps_per_scene = 40;
    // The flow the game is in ("order", "level"; empty for none) where it changes what the
    // scene shows: such a scene is explored once in each flow that reaches it.
    std::function<std::string(const std::string& scene)> flow;
    // The scenario lines that finish a station (nothing when a tap is enough), by scene and
    // flow.
    std::function<std::optional<std::string>(const std::string& scene, const std::string& flow)>
        steps_for;
};

struct CrawlExit {
    std::string from, to, via;
};

struct CrawlMap {
    std::vector<std::string> reached;   // in the order met
    std::vector<std::string> explored;  // "SCENE" or "SCENE@FLOW", each explored once
    std::vector<CrawlExit> exits;
    std::vector<std::string> problems;
    std::map<std::string, std::set<std::string>> tried;  // explored: the target paths tapped
    bool out_of_time = false;
    int worst_code = 0;  // the code a branch that died ended with (a sanitizer's own)

    bool was_reached(const std::string& scene) const;
    bool has_exit_from(const std::string& scene) const;
    void write(std::ostream& out) const;
    static CrawlMap read(const std::string& text);
};

class Crawler {
  public:
    Crawler(Explorer& explorer, CrawlOptions options, std::ostream& out);
    CrawlMap run();

  private:
    void explore();
    // Taps, one branch each, every target of the scene not tapped yet; false once the scene
    // was left in this process. `last` names the way out should the scene move on by itself.
    bool tap_round(const std::string& here, long long loads, std::string last);
    void moved_on(const std::string& from, const std::string& via);
    // Runs `act` in a branch and takes over what it found; gives the branch's outcome word.
    std::string apart(const std::string& scene, const std::string& what,
                      const std::function<std::string()>& act);
    std::string label(const PlayTarget& t) const;
    std::string flow() const;
    // The scene as explored: its name, and the flow it is played in.
    std::string key() const;
    bool out_of_time() const;

    Explorer& x_;
    CrawlOptions opt_;
    std::ostream& out_;
    CrawlMap map_;
    std::map<std::string, std::string> opened_by_;  // target path: the tap that showed it
    double started_ = 0;
};

// The map as a Graphviz drawing: each scene reached with the ways out of it, and the scenes of
// `all` never reached, dashed.
void write_scene_map_dot(const CrawlMap& map, const std::vector<std::string>& all,
                         std::ostream& out);

}  // namespace engine
