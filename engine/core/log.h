#pragma once
// Trace, warning and error lines. Traces are for debugging and cost nothing when disabled:
// the macro tests the switch before building the text.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { trace, warning, error };

bool trace_enabled();
void set_trace_enabled(bool on);

void write(Level level, std::string_view text);

// Replaces where lines go (stderr by default); pass an empty function to restore it.
using Sink = std::function<void(Level, std::string_view)>;
void set_sink(Sink sink);

// Collects lines for the lifetime of the object (used by tests).
class Capture {
  public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::string& text() const { return text_; }
    bool contains(std::string_view needle) const { return text_.find(needle) != std::string::npos; }
    void clear() { text_.clear(); }

  private:
    std::string text_;
    bool old_trace_;
};

}  // namespace engine::log

#define SNACK_LOG_AT(level, expr)                         \
    do {                                                  \
        std::ostringstream snack_log_os_;                 \
        snack_log_os_ << expr;                            \
        ::engine::log::write(level, snack_log_os_.str()); \
    } while (0)

#define SNACK_TRACE(expr)                                                                    \
    do {                                                                                     \
        if (::engine::log::trace_enabled()) SNACK_LOG_AT(::engine::log::Level::trace, expr); \
    } while (0)
#define SNACK_WARN(expr) SNACK_LOG_AT(::engine::log::Level::warning, expr)
#define SNACK_ERROR(expr) SNACK_LOG_AT(::engine::log::Level::error, expr)
