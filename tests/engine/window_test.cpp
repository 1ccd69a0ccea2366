/*
 * Feeds hand-built SDL events to SdlWindow::translate and compares the callbacks' recorded
 * strings, in order, with the expected list; mouse pixels and finger fractions must both arrive as
 * window units with y counted upwards.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/sdl_window.h"

using namespace engine;

namespace {

TEST(WindowTest, MouseTouchAndKeysArriveInGameTerms) {
    // Set before the window is built, since SDL picks its driver when video starts; the final 0
    // keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SdlWindow w("test", 640, 360);
    if (!w.ok()) GTEST_SKIP() << "no video driver: " << w.error();
    std::vector<std::string> got;
    WindowEvents ev;
    ev.pointer_down = [&](int f, Vec2 p) {
        got.push_back("down " + std::to_string(f) + " " + std::to_string(int(p.x)) + "," +
                      std::to_string(int(p.y)));
    };
    ev.pointer_up = [&](int f, Vec2 p) {
        got.push_back("up " + std::to_string(f) + " " + std::to_string(int(p.x)) + "," +
                      std::to_string(int(p.y)));
    };
    ev.key = [&](const std::string& k, bool down) { got.push_back(k + (down ? " down" : " up")); };

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 0;  // top edge of the window is the top of the screen: y = height
    w.translate(e, ev);
    e.type = SDL_MOUSEBUTTONUP;
    // The bottom edge: 360 - 360 gives y = 0.
    e.button.y = 360;
    w.translate(e, ev);
    SDL_Event t{};
    t.type = SDL_FINGERDOWN;
    t.tfinger.fingerId = 2;
    // SDL gives touches as fractions of the window: 0.5 * 640 = 320 and (1 - 0.25) * 360 = 270.
    t.tfinger.x = 0.5f;
    t.tfinger.y = 0.25f;
    w.translate(t, ev);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    // Android's back key must arrive as "Escape".
    k.key.keysym.sym = SDLK_AC_BACK;
    w.translate(k, ev);
    k.key.repeat = 1;  // held keys do not repeat
    w.translate(k, ev);
    EXPECT_EQ(got, (std::vector<std::string>{"down 0 10,360", "up 0 10,0", "down 2 320,270",
                                             "Escape down"}));
}

}  // namespace
