#pragma once
// For the start-up benchmark: when SNACK_PROGRESS_FD names an open file descriptor, the game
// writes one byte to it at each milestone ('f' when the first frame has been drawn, 'p' when a
// screenshot has been written), so the time to the first frame is measured from outside,
// loading the libraries included, and the PNG writing apart from it.

namespace app {
void signal_progress(char milestone);
}
