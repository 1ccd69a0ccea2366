#pragma once
// What the station tests share: running an engine on the virtual clock, finding a scene
// object whether shown or not, and a finger that presses, holds and drags through the real
// pointer path, in screen pixels.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace game_test {

inline constexpr double kFrame = 1.0 / 60;

struct Finger {
    engine::Engine& e;

    // Whole frames; the tolerance keeps a sum of frame times just under a round number from
    // running one frame too many.
    void run(double seconds) const {
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            e.frame(kFrame);
    }
    // By name, shown or hidden; a missing one fails the test.
    engine::GameObject& obj(const std::string& name) const {
        engine::GameObject* o = e.find_any(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    static engine::Vec2 px(engine::Vec2 world) {
        return engine::Camera::main()->world_to_screen_point(engine::Vec3{world}).xy();
    }
    // Down on the object's centre, held for `seconds`, then up.
    void hold(engine::GameObject& o, double seconds) const {
        engine::Vec2 at = px(o.transform().position().xy());
        engine::Input::push(engine::InputEvent::down(at));
        run(seconds);
        engine::Input::push(engine::InputEvent::up(at));
        e.frame(kFrame);
    }
    // From the piece's centre to `to` in small steps, the physics stepping between.
    void drag(engine::GameObject& piece, engine::Vec2 to) const {
        engine::Vec2 from = piece.transform().position().xy();
        engine::Input::push(engine::InputEvent::down(px(from)));
        e.frame(kFrame);
        for (int i = 1; i <= 20; ++i) {
            float k = static_cast<float>(i) / 20;
            engine::Input::push(engine::InputEvent::move(px(from + (to - from) * k)));
            e.frame(kFrame);
        }
        engine::Input::push(engine::InputEvent::up(px(to)));
        e.frame(kFrame);
    }
};

// A station test's fixture: its own engine and a finger on it, with the finger's steps at
// hand by their short names.
struct StationTest : ::testing::Test {
    engine::Engine e;
    Finger finger{e};

    void run(double seconds) { finger.run(seconds); }
    engine::GameObject& obj(const std::string& name) { return finger.obj(name); }
    static engine::Vec2 px(engine::Vec2 world) { return Finger::px(world); }
    void hold(engine::GameObject& o, double seconds) { finger.hold(o, seconds); }
    void tap(engine::GameObject& o) { hold(o, kFrame); }
    void drag(engine::GameObject& piece, engine::Vec2 to) { finger.drag(piece, to); }
};

}  // namespace game_test
