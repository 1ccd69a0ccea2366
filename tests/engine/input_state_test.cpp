// What scripts read from Input: per-frame edges of keys, mouse button and touches, and the
// keyboard axes.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr double kDt = 1.0 / 60;

TEST(InputState, KeyEdgesLastOneFrame) {
    Engine e;
    // Escape goes down in frame 2 and is held for two frames, so its release lands in frame 2 + 2
    // = 4. The table below relies on that.
    Input::script().key(2, Key::escape, 2);
    // A press and release that arrive together still span two frames.
    Input::script().at_frame(5, InputEvent::key_down(Key::space));
    Input::script().at_frame(5, InputEvent::key_up(Key::space));
    struct Row {
        bool down, held, up, space_down, space_up;
    };
    // Each row is read after one more call to frame, so the position in the table is the frame
    // number. A press sets both down and held in its first frame, while the frame of the release
    // has up set and held already cleared.
    const Row rows[] = {
        {false, false, false, false, false},  // frame 1
        {true, true, false, false, false},    // 2: pressed
        {false, true, false, false, false},   // 3: held
        {false, false, true, false, false},   // 4: released
        {false, false, false, true, false},   // 5
        {false, false, false, false, true},   // 6
        {false, false, false, false, false},  // 7
    };
    for (const Row& r : rows) {
        e.frame(kDt);
        SCOPED_TRACE(e.time().frame_count);
        EXPECT_EQ(Input::get_key_down(Key::escape), r.down);
        EXPECT_EQ(Input::get_key(Key::escape), r.held);
        EXPECT_EQ(Input::get_key_up(Key::escape), r.up);
        EXPECT_EQ(Input::get_key_down(Key::space), r.space_down);
        EXPECT_EQ(Input::get_key_up(Key::space), r.space_up);
    }
}

TEST(InputState, MouseButtonAndTouchPhasesPerFrame) {
    Engine e;
    Vec2 a{100, 50}, b{120, 80};
    // Frame 5 gets no event on purpose. It shows that the touch is gone one frame after it ended,
    // while the mouse position stays at b. The move in frame 6 comes with no button down, so it
    // changes the position without starting a touch.
    Input::script()
        .at_frame(1, InputEvent::down(a))
        .at_frame(2, InputEvent::move(b))
        .at_frame(3, InputEvent::move(b))  // no movement: still stationary
        .at_frame(4, InputEvent::up(b))
        .at_frame(6, InputEvent::move({300, 10}));  // a hovering mouse moves the position
    struct Row {
        bool down, held, up;
        int touches;
        TouchPhase phase;
        Vec2 pos, delta;
    };
    const Row rows[] = {
        {true, true, false, 1, TouchPhase::began, a, {}},
        {false, true, false, 1, TouchPhase::moved, b, b - a},
        {false, true, false, 1, TouchPhase::stationary, b, {}},
        {false, false, true, 1, TouchPhase::ended, b, {}},
        {false, false, false, 0, TouchPhase::began, b, {}},
        {false, false, false, 0, TouchPhase::began, {300, 10}, {}},
    };
    for (const Row& r : rows) {
        e.frame(kDt);
        SCOPED_TRACE(e.time().frame_count);
        EXPECT_EQ(Input::get_mouse_button_down(0), r.down);
        EXPECT_EQ(Input::get_mouse_button(0), r.held);
        EXPECT_EQ(Input::get_mouse_button_up(0), r.up);
        EXPECT_FALSE(Input::get_mouse_button(1));
        EXPECT_EQ(Input::mouse_position(), Vec3{r.pos});
        // This has to stop the test on a mismatch, because the code after it reads touch 0 and
        // relies on the count being right.
        ASSERT_EQ(Input::touch_count(), r.touches);
        // With no touch there is nothing to compare, so the phase and delta in the last two rows
        // are fillers.
        if (r.touches == 0) continue;
        Touch t = Input::get_touch(0);
        EXPECT_EQ(t.phase, r.phase);
        EXPECT_EQ(t.position, r.pos);
        EXPECT_EQ(t.delta_position, r.delta);
    }
}

TEST(InputState, EventsPushedBetweenFramesCountInTheNextFrame) {
    Engine e;
    Input::push(InputEvent::key_down(Key::a));
    // A pushed event waits in a queue. The key state changes when the next frame takes the event
    // in, not at the push.
    EXPECT_FALSE(Input::get_key(Key::a));
    e.frame(kDt);
    EXPECT_TRUE(Input::get_key_down(Key::a));
    e.frame(kDt);
    EXPECT_FALSE(Input::get_key_down(Key::a));
    EXPECT_TRUE(Input::get_key(Key::a));
}

TEST(InputState, ReleaseAllLetsGoAtTheNextFrame) {
    Engine e;
    Input::script().at_frame(1, InputEvent::key_down(Key::left_arrow));
    Input::script().at_frame(1, InputEvent::down({10, 10}));
    e.frame(kDt);
    // Called between frames, this leaves the state alone until the next frame, which reports a
    // normal release for the key and the button. The frame after that has nothing held and no
    // touches.
    Input::release_all();
    e.frame(kDt);
    EXPECT_TRUE(Input::get_key_up(Key::left_arrow));
    EXPECT_TRUE(Input::get_mouse_button_up(0));
    e.frame(kDt);
    EXPECT_FALSE(Input::any_key());
    EXPECT_EQ(Input::touch_count(), 0);
}

TEST(InputState, TimedEventsFollowRealTimeEvenWhenTheGameIsFrozen) {
    Engine e;
    // Scale 0 stops game time, so the event can come due only if the script counts real time.
    // Frames of 0.025 s reach 0.1 s in the fourth one.
    e.set_time_scale(0);
    Input::script().at_time(0.1, InputEvent::key_down(Key::enter));
    int frame_seen = 0;
    // The loop ends at the first sighting. The bound of 10 makes an event that is not delivered
    // fail the check with frame_seen still 0 instead of looping forever.
    for (int i = 1; i <= 10 && !frame_seen; ++i) {
        e.frame(0.025);
        if (Input::get_key_down(Key::enter)) frame_seen = i;
    }
    EXPECT_EQ(frame_seen, 4);
}

TEST(InputState, HorizontalAxisFromArrowsAndLetters) {
    // Steps build on each other: keys stay down and the smoothed value carries over, so reordering
    // rows changes the expected numbers. For example, a reversal starts from 0.8, drops to 0 and
    // ends its one frame at -0.05. The opposite arrow then makes raw 0 and brings the value back
    // to 0.
    struct Step {
        InputEvent event;
        int frames;
        float raw, smooth;
    };
    // 3 units per second at 60 frames per second: 0.05 per frame.
    const Step steps[] = {
        {InputEvent::key_down(Key::right_arrow), 10, 1, 0.5f},
        {InputEvent::key_down(Key::d), 20, 1, 1},         // clamps at 1
        {InputEvent::key_up(Key::right_arrow), 1, 1, 1},  // D still held
        {InputEvent::key_up(Key::d), 4, 0, 0.8f},         // back to rest
        {InputEvent::key_down(Key::a), 1, -1, -0.05f},    // reversal snaps through 0
        {InputEvent::key_down(Key::right_arrow), 1, 0, 0},
        {InputEvent::key_up(Key::a), 2, 1, 0.1f},
        {InputEvent::key_up(Key::right_arrow), 10, 0, 0},
    };
    Engine e;
    for (const Step& s : steps) {
        // The event is pushed once, so it takes effect in the first of the step's frames, and that
        // frame already moves the axis by 0.05.
        Input::push(s.event);
        for (int i = 0; i < s.frames; ++i)
            e.frame(kDt);
        SCOPED_TRACE(e.time().frame_count);
        EXPECT_EQ(Input::get_axis_raw("Horizontal"), s.raw);
        EXPECT_NEAR(Input::get_axis("Horizontal"), s.smooth, 1e-4f);
        EXPECT_EQ(Input::get_axis_raw("Vertical"), 0);
    }
    log::Capture cap;
    // An unknown axis reads as 0 and its name goes to the log, so a misspelt name in a script can
    // be found.
    EXPECT_EQ(Input::get_axis("Sideways"), 0);
    EXPECT_TRUE(cap.contains("Sideways"));
}

TEST(InputState, KeyNames) {
    EXPECT_EQ(key_from_name("Escape"), Key::escape);
    EXPECT_EQ(key_from_name("back"), Key::escape);
    // Case does not matter in the lookup, and a key can have more than one accepted name, as
    // "back" and "Escape" show.
    EXPECT_EQ(key_from_name("LEFT"), Key::left_arrow);
    EXPECT_EQ(key_from_name("z"), Key::z);
    EXPECT_EQ(key_from_name("7"), Key::alpha7);
    EXPECT_EQ(key_from_name("hyper"), std::nullopt);
    // Key values have to run from 0 to kKeyCount - 1 without gaps for this cast. The round trip
    // fails if a key lacks a usable name or if two keys share one.
    for (int i = 0; i < kKeyCount; ++i)
        EXPECT_EQ(key_from_name(key_name(static_cast<Key>(i))), static_cast<Key>(i));
}

}  // namespace
}  // namespace engine
