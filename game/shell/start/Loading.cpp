/*
 * Saves both sound switches as on, then lets one routine drive the wheels' speed and the engine
 * sound's pitch on a fixed timetable.
 */
#include "game/shell/start/Loading.h"

#include "game/shell/session/saved_keys.h"

namespace game {

void Loading::start() {
    engine::prefs().set_int(keys::ClickSound, 1);
    engine::prefs().set_int(keys::Music, 1);
    spin_wheels(200);
    start_routine(rev_up());
}

engine::Routine Loading::rev_up() {
    // After this wait the pitch rises at 0, 1, 2.7 and 5.7 s, the last together with the fastest
    // spin.
    co_await engine::wait(SceneLoadTime);
    spin_wheels(500);
    pitch(1.3f);
    co_await engine::wait(1);
    pitch(1.5f);
    co_await engine::wait(1.7);
    pitch(2);
    co_await engine::wait(3);
    pitch(2.5f);
    spin_wheels(700);
}

void Loading::spin_wheels(float degrees_per_second) {
    for (auto& wheel : z)
        if (wheel) wheel->multiple = degrees_per_second;
}

void Loading::pitch(float p) {
    if (enginesound) enginesound->pitch = p;
}

}  // namespace game
