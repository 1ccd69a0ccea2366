/*
 * Turns the command line into an Options value in one pass from left to right, and holds the usage
 * text. A bad argument is reported through the error field, which ends the pass, so the first
 * message is the one that main prints. Some options also switch headless on. What depends on
 * several options together is settled after the loop, whatever order they came in: the modes that
 * exclude each other, and --window taking a screenshot run back out of headless.
 */
#include "app/options.h"

#include <limits>

#include "engine/core/number_text.h"

namespace app {
std::string usage() {
    return "usage: snackshack [--headless] [--frames N | --seconds S] [--seed N] [--data-dir DIR]\n"
           "                  [--cache-dir DIR] [--fresh] [--scene NAME] [--list-scenes] "
           "[--trace]\n"
           "                  [--scenario FILE] [--inspect] [--screenshot PATH [--at SECONDS]]\n"
           "                  [--record FILE] [--window]\n";
}

Options parse_options(const std::vector<std::string>& args) {
    Options o;
    // Takes the argument after the option and moves i onto it, so the loop's own step then skips
    // it. The value is taken whatever it looks like: "--scene --trace" asks for a scene named
    // "--trace". At the end of the list it sets the error and returns null.
    auto value = [&](std::size_t& i) -> const std::string* {
        if (i + 1 >= args.size()) {
            o.error = args[i] + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    for (std::size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        // Bound to the option itself, so messages still name the option after value() has moved i
        // on.
        const std::string& a = args[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--fresh") {
            o.fresh = true;
        } else if (a == "--list-scenes") {
            o.list_scenes = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--inspect") {
            o.inspect = true;
        } else if (a == "--scenario") {
            if (auto* v = value(i)) o.scenario = *v;
            o.headless = true;
        } else if (a == "--record") {
            if (auto* v = value(i)) o.record = *v;
        } else if (a == "--data-dir") {
            if (auto* v = value(i)) o.data_dir = *v;
        } else if (a == "--cache-dir") {
            if (auto* v = value(i)) o.cache_dir = *v;
        } else if (a == "--screenshot") {
            if (auto* v = value(i)) o.screenshot = *v;
            o.headless = true;
        } else if (a == "--scene") {
            if (auto* v = value(i)) o.scene = *v;
        } else if (a == "--seed") {
            const std::string* v = value(i);
            unsigned long long seed = 0;
            // A null v means that value() has already set the error. Both branches test v so that
            // this message is kept and no null is dereferenced.
            if (v && !engine::parse_whole(*v, seed))
                o.error = a + " needs a whole number from 0 to " +
                          std::to_string(std::numeric_limits<unsigned long long>::max()) +
                          ", got '" + *v + "'";
            else if (v)
                o.seed = seed;
        } else if (a == "--frames") {
            const std::string* v = value(i);
            long long frames = 0;
            // Zero is accepted and runs no frames; negative numbers parse but are refused here.
            if (v && (!engine::parse_whole(*v, frames) || frames < 0))
                o.error = a + " needs a whole number from 0 to " +
                          std::to_string(std::numeric_limits<long long>::max()) + ", got '" + *v +
                          "'";
            else if (v)
                o.frames = frames;
        } else if (a == "--seconds" || a == "--at") {
            // Both options share the parsing and the error text; only the field that receives the
            // number differs.
            const std::string* v = value(i);
            double secs = 0;
            if (v && !engine::parse_duration(*v, secs))
                o.error = a + " needs a number of seconds from 0 to 1e15, got '" + *v + "'";
            else if (v && a == "--at")
                o.at = secs;
            else if (v)
                o.seconds = secs;
        } else if (a == "--monkey") {
            const std::string* v = value(i);
            long long events = 0;
            // Unlike --frames, zero is refused: at least one event is needed.
            if (v && (!engine::parse_whole(*v, events) || events < 1))
                o.error = a + " needs a whole number of events from 1 to " +
                          std::to_string(std::numeric_limits<long long>::max()) + ", got '" + *v +
                          "'";
            else if (v)
                o.monkey = events;
            o.headless = true;
        } else if (a == "--crawl") {
            o.crawl = true;
            o.headless = true;
        } else if (a == "--crawl-allow-unbuilt") {
            o.crawl_allow_unbuilt = true;
        } else if (a == "--crawl-allow-known") {
            if (const std::string* v = value(i)) {
                std::string name;
                // The added comma closes the last name, so no extra step is needed after the loop.
                // Empty names are dropped: "A,,B" gives A and B. Repeating the option adds to the
                // list.
                for (char c : *v + ",") {
                    if (c != ',') {
                        name += c;
                    } else if (!name.empty()) {
                        o.crawl_allow_known.push_back(name);
                        name.clear();
                    }
                }
            }
        } else if (a == "--crawl-map") {
            if (auto* v = value(i)) o.crawl_map = *v;
        } else if (a == "--crawl-steps") {
            if (auto* v = value(i)) o.crawl_steps = *v;
        } else if (a == "--crawl-seconds") {
            const std::string* v = value(i);
            double secs = 0;
            // The second test turns away 0, which --seconds accepts.
            if (v && (!engine::parse_duration(*v, secs) || secs <= 0))
                o.error = a + " needs a number of seconds above 0, got '" + *v + "'";
            else if (v)
                o.crawl_seconds = secs;
        } else {
            // Bare words end up here too, as there are no positional arguments.
            o.error = "unknown option '" + a + "'";
        }
    }
    // Each mode counts as 0 or 1: --monkey 5 with --crawl makes 2 and is refused. An earlier error
    // is left as it is.
    if (o.error.empty() && (o.monkey.has_value() + o.crawl + !o.scenario.empty()) > 1)
        o.error = "--monkey, --crawl and --scenario each play the game alone: choose one";
    // A screenshot of the real window: the run stays in the window (a scenario never does).
    if (o.window && o.scenario.empty() && !o.screenshot.empty()) o.headless = false;
    return o;
}

}  // namespace app
