/*
 * Sends each log line either to a replaceable sink or to stderr. A sink gets the level and the
 * bare text, while the stderr path adds the prefix and line break; write() itself doesn't look at
 * the trace switch.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine::log {
namespace {
bool g_trace = false;
Sink& sink() {
    // Built on first use, so logging during static initialisation elsewhere finds a ready sink.
    static Sink s;
    return s;
}
const char* prefix(Level l) {
    switch (l) {
        case Level::trace:
            return "trace: ";
        case Level::warning:
            return "warning: ";
        case Level::error:
            return "error: ";
    }
    return "";
}
}  // namespace

bool trace_enabled() {
    return g_trace;
}
void set_trace_enabled(bool on) {
    g_trace = on;
}

void write(Level level, std::string_view text) {
    if (sink()) {
        sink()(level, text);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
}

void set_sink(Sink s) {
    sink() = std::move(s);
}

Capture::Capture() : old_trace_(g_trace) {
    g_trace = true;
    set_sink([this](Level l, std::string_view t) {
        text_ += prefix(l);
        text_ += t;
        text_ += '\n';
    });
}

Capture::~Capture() {
    // The sink holds this object's address, so it must go before text_ does.
    set_sink({});
    g_trace = old_trace_;
}

}  // namespace engine::log
