// Press, drag and release reach the object under the finger, in frame order, and stop at once
// when that object goes away.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/pointer_area.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Writes each hook it receives as "<object>:<hook>".
class Recorder : public Component {
  public:
    explicit Recorder(Log& log) : log_(&log) {}
    std::function<void(Recorder&)> on_down;      // extra work during the press
    std::function<void(Recorder&)> next_update;  // extra work in the next update, once

    void update() override {
        log_->push_back(name() + ":update");
        // The action is moved out and the member cleared before the call, so it runs once and the
        // function being called does not live in the component it may destroy. An empty action is
        // skipped.
        if (auto f = std::move(next_update)) {
            next_update = nullptr;
            f(*this);
        }
    }
    void on_mouse_down() override { note("mouse_down"); }
    void on_mouse_drag() override { note("mouse_drag"); }
    void on_mouse_up() override { note("mouse_up"); }
    void on_pointer_down(const PointerEvent&) override {
        // Noted before the extra work, so the press is logged even if that work removes the
        // object.
        note("down");
        if (on_down) on_down(*this);
    }
    void on_pointer_drag(const PointerEvent& e) override {
        note("drag");
        last_world = e.world_position;
    }
    void on_pointer_up(const PointerEvent&) override { note("up"); }
    void on_pointer_click(const PointerEvent&) override { note("click"); }
    // World position from the latest drag.
    Vec3 last_world;

  private:
    void note(const char* hook) { log_->push_back(name() + ":" + hook); }
    Log* log_;
};

class InputPointer : public ::testing::Test {
  protected:
    // The boxes exist once start() has built the scene. L covers x from -4 to -2, F from -2.9 to
    // -2.1 and R from 2 to 4, so a press at -3.5 meets L alone and one at -2.5 meets both L and F.
    void SetUp() override {
        e.register_scene("S", [this](Scene& s) {
            s.create("Main Camera").add_component<Camera>();
            left = add_box(s, "L", {-3, 0});
            right = add_box(s, "R", {3, 0});
            // A smaller box in front of L's right half.
            front = add_box(s, "F", {-2.5f, 0}, 5);
        });
        // If the scene did not start, the three pointers would still be null and the tests would
        // crash on them.
        ASSERT_TRUE(e.start("S"));
    }
    Recorder* add_box(Scene& s, const char* name, Vec2 at, int order = 0) {
        GameObject& o = s.create(name);
        o.transform().set_position(at);
        auto& area = o.add_component<PointerArea>(Vec2{2, 2});
        area.sorting_order = order;
        // An order above 0 also makes the box smaller, so it covers only part of the one behind.
        if (order > 0) area.size = {0.8f, 0.8f};
        return &o.add_component<Recorder>(log);
    }
    // Screen pixel of a world point through the scene's camera.
    static Vec2 px(Vec2 world) { return Camera::main()->world_to_screen_point(Vec3{world}).xy(); }
    // The pointer hooks of one frame, without the update lines.
    Log step() {
        log.clear();
        e.frame(1.0 / 60);
        Log out;
        for (auto& l : log)
            if (l.find(":update") == std::string::npos) out.push_back(l);
        return out;
    }

    Engine e;
    Log log;
    Recorder* left = nullptr;
    Recorder* right = nullptr;
    Recorder* front = nullptr;
};

TEST_F(InputPointer, PressDragReleaseGoToThePressedObjectInFrameOrder) {
    // Press in frame 1, two frames of movement, release in frame 4. The last move ends at y 0.5,
    // which last_world confirms below.
    Input::script().drag(1, px({-3.5f, 0}), px({-3.5f, 0.5f}), 2);
    log.clear();
    // Run directly, because step() would drop the update line whose place is checked here.
    e.frame(1.0 / 60);
    // Press happens in the input step, before the frame's update.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "L:mouse_down");
    EXPECT_EQ(log[1], "L:down");
    EXPECT_EQ(log[2], "L:update");
    EXPECT_EQ(step(), (Log{"L:mouse_drag", "L:drag"}));
    EXPECT_EQ(step(), (Log{"L:mouse_drag", "L:drag"}));
    EXPECT_NEAR(left->last_world.y, 0.5f, 1e-3f);
    EXPECT_EQ(step(), (Log{"L:mouse_up", "L:up", "L:click"}));
    EXPECT_EQ(step(), Log{});
}

TEST_F(InputPointer, WhereThePressAndReleaseLand) {
    struct Case {
        const char* what;
        Vec2 from, to;
        // Hooks expected in the press frame, in each of the three move frames and in the release
        // frame.
        Log press, held, release;
    };
    const Case cases[] = {
        {"release on the same object clicks",
         {-3.5f, 0},
         {-3.8f, 0.2f},
         {"L:mouse_down", "L:down"},
         {"L:mouse_drag", "L:drag"},
         {"L:mouse_up", "L:up", "L:click"}},
        {"dragged onto another object: drag goes on, release but no click",
         {-3.5f, 0},
         {3, 0},
         {"L:mouse_down", "L:down"},
         {"L:mouse_drag", "L:drag"},
         {"L:mouse_up", "L:up"}},
        {"released over nothing",
         {3, 0},
         {0, 4},
         {"R:mouse_down", "R:down"},
         {"R:mouse_drag", "R:drag"},
         {"R:mouse_up", "R:up"}},
        {"the front box wins where boxes overlap",
         {-2.5f, 0},
         {-2.5f, 0},
         {"F:mouse_down", "F:down"},
         {"F:mouse_drag", "F:drag"},
         {"F:mouse_up", "F:up", "F:click"}},
        {"press on empty space reaches nobody", {0, 4}, {-3, 0}, {}, {}, {}},
    };
    std::int64_t f = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input::script().drag(f, px(c.from), px(c.to), 3);
        EXPECT_EQ(step(), c.press);
        // A held pointer gets its drag hooks in each frame even when it does not move, as in the
        // case where from and to are the same.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(step(), c.held);
        EXPECT_EQ(step(), c.release);
        EXPECT_EQ(step(), Log{});
        // One press, three moves, one release and one quiet frame make six, so the next case's
        // script starts on the next frame.
        f += 6;
    }
}

TEST_F(InputPointer, NothingMoreOnceTheHeldObjectGoesAway) {
    struct Case {
        const char* what;
        std::function<void(Recorder&)> act;
        // Set only where the target still exists afterwards, since it is called with the raw
        // pointer.
        std::function<void(Recorder&)> undo;
    };
    const Case cases[] = {
        {"destroyed", [](Recorder& r) { destroy(&r.game_object()); }, nullptr},
        {"component destroyed", [](Recorder& r) { destroy(&r); }, nullptr},
        {"deactivated for a frame, even when active again before the release",
         [](Recorder& r) { r.game_object().set_active(false); },
         [](Recorder& r) { r.game_object().set_active(true); }},
        {"component disabled", [](Recorder& r) { r.set_enabled(false); }, nullptr},
    };
    std::int64_t f = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder* target = right;
        // Turns null when the object is destroyed, which tells the cleanup below whether there is
        // still something to remove.
        Ref<GameObject> obj(&target->game_object());
        Input::script().drag(f, px({3, 0}), px({3, 0.5f}), 3);
        EXPECT_EQ(step(), (Log{"R:mouse_down", "R:down"}));
        // Input is handled before update, so R still gets this frame's drag and then goes away;
        // the silence starts with the next frame.
        target->next_update = c.act;  // as a script would, during the frame
        EXPECT_EQ(step(), (Log{"R:mouse_drag", "R:drag"}));
        EXPECT_EQ(step(), Log{});
        // Active again while the finger is still down: the hold must not be picked up again.
        if (c.undo) c.undo(*target);
        EXPECT_EQ(step(), Log{});
        EXPECT_EQ(step(), Log{});  // the release
        // A fresh R for the next case.
        if (obj) destroy(obj.get());
        // Lets the removal finish, and is the sixth frame of the case, in step with f += 6.
        e.frame(1.0 / 60);
        right = add_box(e.active_scene(), "R", {3, 0});
        f += 6;
    }
}

TEST_F(InputPointer, PressHandlerThatDestroysStopsTheOtherHooks) {
    // The handler switches the object off rather than destroying it. mouse_down was already
    // delivered by then; the release and click must not follow.
    left->on_down = [](Recorder& r) { r.game_object().set_active(false); };
    Input::script().tap(1, px({-3.5f, 0}));
    EXPECT_EQ(step(), (Log{"L:mouse_down", "L:down"}));
    EXPECT_EQ(step(), Log{});
}

TEST_F(InputPointer, SecondFingerCountsOnlyWithMultiTouch) {
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "multi-touch on" : "multi-touch off");
        Input::set_multi_touch_enabled(multi);
        // The second pass starts later in the same run, so frames count from the next one to come.
        std::int64_t f = e.time().frame_count + 1;
        Input::script().at_frame(f, InputEvent::down(px({-3.5f, 0}), 0));
        Input::script().at_frame(f + 1, InputEvent::down(px({3, 0}), 1));
        Input::script().at_frame(f + 2, InputEvent::up(px({3, 0}), 1));
        Input::script().at_frame(f + 3, InputEvent::up(px({-3.5f, 0}), 0));
        // The first finger's press; its hooks are checked in other tests.
        step();
        Log second = step();
        EXPECT_EQ(Input::touch_count(), multi ? 2 : 1);
        // The mouse hooks stay with the first finger.
        Log held{"L:mouse_drag", "L:drag"};
        // Finger 1 adds only pointer hooks: R:down in one frame, R:up and R:click in the next.
        // With multi-touch off both frames hold just L's drag.
        Log with_down = held, with_up = held;
        with_down.push_back("R:down");
        with_up.insert(with_up.end(), {"R:up", "R:click"});
        EXPECT_EQ(second, multi ? with_down : held);
        EXPECT_EQ(step(), multi ? with_up : held);
        EXPECT_EQ(step(), (Log{"L:mouse_up", "L:up", "L:click"}));
        // A finger still counts in the frame of its release and is gone in the next.
        EXPECT_EQ(Input::touch_count(), 1);
        step();
        EXPECT_EQ(Input::touch_count(), 0);
    }
}

TEST_F(InputPointer, SwitchingMultiTouchOffLetsGoOfTheSecondFinger) {
    // Multi-touch is not switched on here, so the test relies on it being on from the start.
    Input::script().at_frame(1, InputEvent::down(px({-3.5f, 0}), 0));
    Input::script().at_frame(1, InputEvent::down(px({3, 0}), 1));
    step();
    Input::set_multi_touch_enabled(false);
    // The count drops at once, but R hears of it in the next frame.
    EXPECT_EQ(Input::touch_count(), 1);
    // R gets up without click, though the finger never left it; the first finger goes on dragging.
    EXPECT_EQ(step(), (Log{"L:mouse_drag", "L:drag", "R:up"}));
    EXPECT_EQ(step(), (Log{"L:mouse_drag", "L:drag"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A layer that lays out a pointable object from inside its own frame hook, as a tween's
// completion might: the input layer installs itself in the middle of the module walk.
class SpawnsAPointerArea : public Module {
  public:
    void on_animate(const Time&) override {
        // Spawns in the first frame only, so later frames run with the modules already in place.
        if (done_) return;
        done_ = true;
        create_object("Late").add_component<PointerArea>();
    }

  private:
    bool done_ = false;
};

class Quiet : public Module {};

TEST(InputInstall, PointerAreaMadeInsideAModuleHookInstallsInput) {
    Engine e;
    e.ensure_module<SpawnsAPointerArea>();
    e.ensure_module<Quiet>();  // one more after it, so the walk must go on past the spawner
    // If Input were already there, the frame below would prove nothing about installing it.
    ASSERT_EQ(e.module<Input>(), nullptr);
    e.frame(1.0 / 60);
    EXPECT_NE(e.module<Input>(), nullptr);
    // Pushed only now, as Input exists after the first frame; the next frame handles it.
    Input::push(InputEvent::down({0, 0}));
    e.frame(1.0 / 60);
    // The first finger also counts as mouse button 0, so this shows the late module takes part in
    // the walk.
    EXPECT_TRUE(Input::get_mouse_button_down(0));
}

}  // namespace
}  // namespace engine
