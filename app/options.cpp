#include "app/options.h"

#include <cstdlib>

namespace app {
namespace {
bool to_number(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0';
}
}  // namespace

std::string usage() {
    return "usage: snackshack [--headless] [--frames N | --seconds S] [--seed N] [--data-dir DIR]\n"
           "                  [--fresh] [--scene NAME] [--list-scenes] [--trace]\n"
           "                  [--scenario FILE] [--inspect] [--screenshot PATH [--at SECONDS]]\n";
}

Options parse_options(const std::vector<std::string>& args) {
    Options o;
    auto value = [&](std::size_t& i) -> const std::string* {
        if (i + 1 >= args.size()) {
            o.error = args[i] + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    for (std::size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        const std::string& a = args[i];
        double num = 0;
        if (a == "--headless") {
            o.headless = true;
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
        } else if (a == "--data-dir") {
            if (auto* v = value(i)) o.data_dir = *v;
        } else if (a == "--screenshot") {
            if (auto* v = value(i)) o.screenshot = *v;
            o.headless = true;
        } else if (a == "--scene") {
            if (auto* v = value(i)) o.scene = *v;
        } else if (a == "--seed" || a == "--frames" || a == "--seconds" || a == "--at") {
            const std::string* v = value(i);
            if (!v) break;
            if (!to_number(*v, num) || num < 0) {
                o.error = a + " needs a non-negative number, got '" + *v + "'";
            } else if (a == "--seed") {
                o.seed = static_cast<unsigned long long>(num);
            } else if (a == "--at") {
                o.at = num;
            } else if (a == "--frames") {
                o.frames = static_cast<long long>(num);
            } else {
                o.seconds = num;
            }
        } else {
            o.error = "unknown option '" + a + "'";
        }
    }
    return o;
}

}  // namespace app
