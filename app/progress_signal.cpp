/*
 * Sends one-byte milestones to a descriptor read from the environment on the first call only; a
 * missing or invalid value silences every call.
 */
#include "app/progress_signal.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/core/number_text.h"

namespace app {

void signal_progress(char milestone) {
    static const int fd = [] {
        const char* v = std::getenv("SNACK_PROGRESS_FD");
        int n = -1;
        if (!v || !engine::parse_whole(v, n) || n < 0) return -1;
        return n;
    }();
    if (fd < 0) return;
    [[maybe_unused]] ssize_t written = ::write(fd, &milestone, 1);
}

}  // namespace app
