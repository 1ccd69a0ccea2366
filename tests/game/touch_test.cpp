// Draggable pieces and the spinner, driven through the real pointer path: input events in
// screen pixels, the hit on the piece's box, the press, drag and release hooks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/pointer_area.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/interaction/BeaterHandOwner.h"
#include "game/interaction/Bottle_Drag_Burger.h"
#include "game/interaction/Dough_Making_Burger_Drag.h"
#include "game/interaction/Drag.h"
#include "game/interaction/Drag1.h"
#include "game/interaction/Drag_Generic_Beater.h"
#include "game/interaction/Drag_Generic_Burger_Top.h"
#include "game/interaction/Drag_Rotate.h"
#include "game/interaction/EulerGet.h"
#include "game/interaction/Generate_Item_Drag.h"
#include "game/interaction/LoopRotate.h"
#include "game/interaction/Marker_Script_f.h"
#include "game/interaction/Meat_Drag_Burger.h"
#include "game/interaction/Petty_Fry_Burger_Drag.h"
#include "game/interaction/Pop_Scale_Downn.h"
#include "game/interaction/Rotation.h"
#include "game/interaction/RotationManager.h"
#include "game/interaction/dg.h"
#include "game/interaction/dg2.h"
#include "game/interaction/dragcontainerScript.h"
#include "game/shell/session/GameManager1.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::InputEvent;
using engine::Vec2;
using engine::Vec3;

// Every helper below advances the engine by this step, so frame counts in the tests convert at 60
// to the second: 40 frames are about 0.67 s.
constexpr double kFrame = 1.0 / 60;

// Keeps the object beside its script because the script can remove itself during a test. From then
// on only the object may be asked; the script pointer is dead.
struct MarkerPiece {
    GameObject* object;
    game::Marker_Script_f* script;
};

// Gives each test its own engine with a scene that holds just a camera. The scene has to be
// running before the first event, since px() converts through the main camera.
struct Touch : ::testing::Test {
    engine::Engine e;

    Touch() {
        e.register_scene("Counter", [](engine::Scene& s) {
            GameObject& cam = s.create("Main Camera");
            cam.set_tag("MainCamera");
            cam.transform().set_position({0, 0, -10});
            cam.add_component<engine::Camera>();
        });
        e.start("Counter");
    }

    // Lets the tests speak in world units while the events carry screen pixels, so every press
    // goes through the same conversion and hit test as a real finger.
    static Vec2 px(Vec2 world) {
        return engine::Camera::main()->world_to_screen_point(Vec3{world}).xy();
    }
    void frame() { e.frame(kFrame); }
    // One event, then one frame: down(), move() and up() never share a frame. Tests that count
    // steps rely on this, since each move() call is exactly one drag step.
    void down(Vec2 w) {
        Input::push(InputEvent::down(px(w)));
        frame();
    }
    void move(Vec2 w) {
        Input::push(InputEvent::move(px(w)));
        frame();
    }
    void up(Vec2 w) {
        Input::push(InputEvent::up(px(w)));
        frame();
    }

    // A piece with a sprite (order 7) and a box to press; it has started once this returns.
    template <class T>
    T& piece(Vec3 at, const std::string& tag = "Untagged") {
        GameObject& o = e.create_object("Piece");
        o.set_tag(tag);
        o.transform().set_position(at);
        o.add_component<engine::SpriteRenderer>("tomato").sorting_order = 7;
        o.add_component<engine::PointerArea>(Vec2{1, 1});
        // The script goes on last, when the tag, position, sprite and press box are already in
        // place, so whatever it reads on starting is there. The frame that follows gives it the
        // chance to start.
        T& p = o.add_component<T>();
        frame();
        return p;
    }
};

// Allows a thousandth of a unit, since a dragged position has been through pixels and back in
// floats. Positions that are restored from a stored value are compared exactly instead.
void expect_near(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

// Kinds that go home: they follow the finger (kind A at z = -1, the others keeping their
// z) and come back exactly, with the drawing order they had.
TEST_F(Touch, PiecesFollowTheFingerAndComeBackExactly) {
    struct Case {
        const char* name;
        // Returns the common base, so one loop can drive kinds that share no other type. The piece
        // belongs to the engine; the reference holds until the loop destroys the object.
        std::function<game::DragCore&(Touch&, Vec3)> make;
        bool home_z;  // held at z = -1
        // The drawing order while held. 7 is what piece() sets, so a 7 here means that the press
        // leaves the order alone.
        int held_order;
    };
    const Case cases[] = {
        {"dg", [](Touch& t, Vec3 p) -> game::DragCore& { return t.piece<game::dg>(p); }, true, 50},
        {"Meat_Drag_Burger",
         [](Touch& t, Vec3 p) -> game::DragCore& { return t.piece<game::Meat_Drag_Burger>(p); },
         false, 7},
        {"Bottle_Drag_Burger",
         [](Touch& t, Vec3 p) -> game::DragCore& { return t.piece<game::Bottle_Drag_Burger>(p); },
         false, 7},
        {"Dough_Making_Burger_Drag untagged",
         [](Touch& t, Vec3 p) -> game::DragCore& {
             return t.piece<game::Dough_Making_Burger_Drag>(p);
         },
         false, 7},
        {"Petty_Fry_Burger_Drag ready",
         [](Touch& t, Vec3 p) -> game::DragCore& {
             return t.piece<game::Petty_Fry_Burger_Drag>(p, "ready");
         },
         false, 30},
        {"Drag", [](Touch& t, Vec3 p) -> game::DragCore& { return t.piece<game::Drag>(p); }, false,
         7},
        {"Drag1", [](Touch& t, Vec3 p) -> game::DragCore& { return t.piece<game::Drag1>(p); },
         false, 7},
    };
    // The z of 0.3 matters: it tells a kept z apart both from the held z of -1 and from a z reset
    // to 0.
    const Vec3 home{1.37f, -2.21f, 0.3f};
    const Vec2 grab{1.6f, -2.0f};  // off-centre, so the offset matters
    for (const Case& c : cases) {
        game::DragCore& p = c.make(*this, home);
        auto* sprite = p.game_object().get_component<engine::SpriteRenderer>();

        down(grab);
        move(grab + Vec2{1, 0.5f});
        // The piece moves by as much as the finger does, not to the finger. Held 0.23 right of and
        // 0.21 above its centre, it goes from (1.37, -2.21) to (2.37, -1.71), while the finger is
        // at (2.6, -1.5).
        expect_near(p.transform().position(),
                    {home.x + 1, home.y + 0.5f, c.home_z ? -1.0f : home.z}, c.name);
        EXPECT_EQ(sprite->sorting_order, c.held_order) << c.name;
        EXPECT_EQ(p.transform().local_scale(), Vec3::one()) << c.name;
        move(grab);
        up(grab);
        // Exact on purpose. Following the finger back to where it began would only bring the piece
        // near home, within rounding; equality needs the stored position to be put back.
        EXPECT_EQ(p.transform().position(), home) << c.name;
        // The piece held at 30 is the exception to getting its old order back: it is put down at
        // 12. The one raised to 50 returns to 7.
        EXPECT_EQ(sprite->sorting_order, c.held_order == 30 ? 12 : 7) << c.name;
        // The next kind is made on the same spot, so this one has to be gone before the next press
        // or the two would compete for it.
        engine::destroy(&p.game_object());
        frame();
    }
}

TEST_F(Touch, MeatDoughShrinksWhileHeldAndSettlesBack) {
    // The tag selects this behaviour: the same script untagged, in the table above, keeps its
    // scale and its order of 7. Letting go does not restore the starting values either; the piece
    // ends at order 10 and scale (0.9, 0.8, 0).
    auto& p = piece<game::Dough_Making_Burger_Drag>({0, 0, 0}, "drag_meat");
    auto* sprite = p.game_object().get_component<engine::SpriteRenderer>();
    down({0, 0});
    frame();
    EXPECT_EQ(sprite->sorting_order, 16);
    EXPECT_EQ(p.transform().local_scale(), (Vec3{0.5f, 0.5f, 0}));
    up({0, 0});
    frame();
    EXPECT_EQ(sprite->sorting_order, 10);
    EXPECT_EQ(p.transform().local_scale(), (Vec3{0.9f, 0.8f, 0}));
}

// Once out of its corner (x >= 0, y <= -0.7) a dg2 piece stops following, still reports
// every step, and jumps home on release.
TEST_F(Touch, CornerPieceStopsFollowingOutsideItsCorner) {
    auto& p = piece<game::dg2>({1, -1.5f, 0});
    int moves = 0;
    // Counts steps, not movement: the two steps in which the piece stands still must be reported
    // too, which makes 3 in all.
    p.ActionMoveEvent.subscribe([&] { ++moves; });
    down({1, -1.5f});
    move({-0.5f, -1.5f});  // tested before the move: still inside, so it goes
    expect_near(p.transform().position(), {-0.5f, -1.5f, -1}, "first step");
    move({-2, -1.5f});
    // The finger is inside the corner again here, yet the piece stays. The test looks at where the
    // piece is, and at x = -0.5 it is outside, so only the release can free it.
    move({2, -3});
    expect_near(p.transform().position(), {-0.5f, -1.5f, -1}, "outside");
    EXPECT_EQ(moves, 3);
    up({2, -3});
    EXPECT_EQ(p.transform().position(), (Vec3{1, -1.5f, 0}));
}

// Kind D pieces stay inside their box: each edge test reads the position afresh, so a
// finger past two edges puts the piece on the corner, z = 0 whenever a test fires.
TEST_F(Touch, BoxedPiecesStopAtEdgesAndCorners) {
    struct Case {
        Vec2 to;
        Vec3 expected;
    };
    const Case cases[] = {
        {{9, 9}, {2, 1, 0}},                 // above and right: the corner
        {{-9, -9}, {-2, -1, 0}},             // below and left
        {{9, 0.5f}, {2, 0.5f, 0}},           // one edge
        {{0.5f, 0.5f}, {0.5f, 0.5f, 0.4f}},  // inside: z kept from the move
    };
    // Takes the common base so that both boxed kinds run through the same cases. The box is 4 wide
    // and 2 high around the origin, so a finger at (9, 9) is cut to x = 2 and then to y = 1.
    auto check = [&](game::BoxDrag& p, const char* what) {
        p.min_x = -2;
        p.max_x = 2;
        p.min_y = -1;
        p.max_y = 1;
        for (const Case& c : cases) {
            // These pieces do not go home, so each case has to put the piece back under the coming
            // press. The z of 0.4 shows whether an edge test fired: it survives only when none
            // did.
            p.transform().set_position({0, 0, 0.4f});
            frame();
            down({0, 0});
            move(c.to);
            expect_near(p.transform().position(), c.expected, what);
            up(c.to);
            // Same expectation as before the lift: the release must neither move the piece nor
            // send it back.
            expect_near(p.transform().position(), c.expected, what);
        }
    };
    auto& beater = piece<game::Drag_Generic_Beater>({0, 0, 0.4f});
    check(beater, "beater");
    // The bun is pressed at the origin as well, so the beater is removed first and cannot take
    // that press.
    engine::destroy(&beater.game_object());
    frame();
    check(piece<game::Drag_Generic_Burger_Top>({0, 0, 0.4f}), "bun");
}

// Stands in for the spoon-mixing station, which owns the hint hand on the beater.
class SpoonStation : public engine::Component, public game::BeaterHandOwner {
  public:
    engine::Ref<GameObject> hand;
    GameObject* beater_mixing_hand() const override { return hand.get(); }
};

// Follows two hints through press, move and release. The beater's own hint goes at the press. The
// station's hand shows while the beater is held still, hides once it moves and returns on release;
// the meat, once hidden by the movement, stays hidden.
TEST_F(Touch, BeaterHidesItsHintAndMixesOnlyWhileMoving) {
    auto& p = piece<game::Drag_Generic_Beater>({0, 0, 0});
    GameObject& station_hand = e.create_object("Beater_Mixing_Hand");
    // Starts hidden, so finding it active after the press proves that the press switched it on.
    // The sound starts off for the same reason.
    station_hand.set_active(false);
    e.create_object("Station").add_component<SpoonStation>().hand = &station_hand;
    // Wide enough that the half-unit move below never meets an edge.
    p.max_x = p.max_y = 5;
    p.min_x = p.min_y = -5;
    GameObject& hint = e.create_object("Hand_Beater");
    GameObject& meat = e.create_object("Current_Meat");
    GameObject& sound = e.create_object("Bitter_Sound");
    sound.set_active(false);
    p.Hand_Beater = &hint;
    p.Current_Meat = &meat;
    p.Bitter_Sound = &sound;
    down({0, 0});
    EXPECT_FALSE(hint.active_self());
    EXPECT_TRUE(station_hand.active_self());
    EXPECT_TRUE(meat.active_self());  // still until it moves
    move({0.5f, 0});
    EXPECT_FALSE(meat.active_self());
    EXPECT_TRUE(sound.active_self());
    EXPECT_FALSE(station_hand.active_self());
    up({0.5f, 0});
    EXPECT_FALSE(sound.active_self());
    EXPECT_FALSE(meat.active_self());
    EXPECT_TRUE(station_hand.active_self());
}

// The shared slot belongs to the piece pressed last, and a piece moved by other code
// between presses goes home to its new place.
TEST_F(Touch, SharedSlotHoldsThePressOfTheLastPiece) {
    auto& a = piece<game::Meat_Drag_Burger>({-3, 0, 0});
    auto& b = piece<game::Bottle_Drag_Burger>({3, 1, 0});
    auto& gm = game::GameManager1::Instance();
    down({-3, 0});
    move({-1, 0});
    up({-1, 0});
    // This press overwrites what the first piece left in the slot, (-3, 0, 0). That is harmless
    // because the first piece has already been let go.
    down({3, 1});
    EXPECT_EQ(gm.is_old_position, (Vec3{3, 1, 0}));
    move({0, 0});
    up({0, 0});
    EXPECT_EQ(b.transform().position(), (Vec3{3, 1, 0}));
    EXPECT_EQ(a.transform().position(), (Vec3{-3, 0, 0}));

    // Home is taken at each press rather than once at the start. After this move the release must
    // lead to (-2, 2, 0), not back to (-3, 0, 0).
    a.transform().set_position({-2, 2, 0});
    down({-2, 2});
    move({0, 0});
    up({0, 0});
    EXPECT_EQ(a.transform().position(), (Vec3{-2, 2, 0}));
}

// A station freezes a piece by removing its drag script: dropped while held, it stays.
TEST_F(Touch, RemovingTheScriptWhileHeldSkipsTheRelease) {
    auto& p = piece<game::Meat_Drag_Burger>({0, 0, 0});
    GameObject& o = p.game_object();
    int ups = 0;
    p.ActionUpEvent.subscribe([&] { ++ups; });
    down({0, 0});
    move({1.5f, 0.5f});
    // Destroys the component only; the object lives on. From here p must not be touched, which is
    // why the later checks go through o.
    engine::destroy(&p);
    frame();
    // With the script gone this step has nothing to drive, so the piece stays at (1.5, 0.5), where
    // the last handled move left it.
    move({2, 1});
    up({2, 1});
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(o.get_component<game::Meat_Drag_Burger>(), nullptr);
    expect_near(o.transform().position(), {1.5f, 0.5f, 0}, "dropped");
}

// A squishy ball dragged into its companion's box snaps to the box's position and freezes:
// collider off, script gone, retagged for the roller.
TEST_F(Touch, SquishyBallDroppedInTheBoxIsTakenByTheRoller) {
    GameObject& o = e.create_object("Ball");
    o.set_tag("Squishyball");
    auto& box = o.add_component<game::dragcontainerScript>();
    box.gx = 2;
    box.lx = 4;
    box.gy = -1;
    box.ly = 1;
    box.pos = {3, 0.2f, 0};
    o.add_component<engine::SpriteRenderer>("squishy_ball");
    // The ball has no PointerArea, so this collider is what the finger hits. Switching it off
    // therefore also keeps the ball from being picked up again.
    auto& col = o.add_component<engine::BoxCollider2D>();
    o.add_component<game::Drag1>();
    frame();
    down({0, 0});
    move({1.9f, 0});  // not yet inside
    EXPECT_TRUE(col.enabled());
    // The ball is taken during the drag, without waiting for the release. It lands on the set
    // position (3, 0.2), not under the finger at (2.5, 0.5).
    move({2.5f, 0.5f});
    EXPECT_FALSE(col.enabled());
    EXPECT_EQ(o.tag(), "clickedball");
    EXPECT_EQ(o.transform().local_position(), (Vec3{3, 0.2f, 0}));
    up({2.5f, 0.5f});
    EXPECT_EQ(o.get_component<game::Drag1>(), nullptr);
    EXPECT_EQ(o.transform().local_position(), (Vec3{3, 0.2f, 0}));
}

TEST(DragEventTest, FiresInSubscriptionOrderAndUnsubscribes) {
    game::DragEvent ev;
    std::string seen;
    ev.fire();  // empty: nothing
    auto a = ev.subscribe([&] { seen += 'a'; });
    // Declared before the handler because the handler captures it by reference. The id is assigned
    // when subscribe() returns, well before the first firing reads it.
    std::uint64_t b = 0;
    b = ev.subscribe([&] {
        seen += 'b';
        ev.unsubscribe(b);  // leaving during the firing: the rest still run this time
    });
    ev.subscribe([&] { seen += 'c'; });
    ev.fire();
    ev.fire();
    ev.unsubscribe(a);
    ev.unsubscribe(a);  // twice: harmless
    ev.fire();
    // Three firings make up the string: "abc" with everyone present, b leaving on the way, then
    // "ac", then "c" after a has gone.
    EXPECT_EQ(seen, "abcacc");
}

TEST_F(Touch, PieceFiresItsEventsInOrder) {
    auto& p = piece<game::Generate_Item_Drag>({0, 0, 0});
    std::string seen;
    p.ActionDownEvent.subscribe([&] { seen += "D1"; });
    p.ActionDownEvent.subscribe([&] { seen += "D2"; });
    p.ActionMoveEvent.subscribe([&] { seen += "M"; });
    // Records the flag as a listener sees it. The release event fires before Drag is cleared, so
    // code that listens for it can still read the piece as held; the flag is false only
    // afterwards.
    p.ActionUpEvent.subscribe([&] { seen += p.Drag ? "U(held)" : "U"; });
    down({0, 0});
    EXPECT_TRUE(p.Drag);
    move({1, 0});
    up({1, 0});
    EXPECT_EQ(seen, "D1D2MU(held)");
    EXPECT_FALSE(p.Drag);
    expect_near(p.transform().position(), {1, 0, 0}, "stays where let go");
}

TEST_F(Touch, TwistingPieceTurnsOneDegreePerStepAndKeepsIt) {
    auto& p = piece<game::Drag_Rotate>({0, 0, 0});
    down({0, 0});
    EXPECT_TRUE(p.down);
    for (int i = 0; i < 5; ++i)
        move({0, 0});  // standing still still turns it
    up({0, 0});
    EXPECT_FALSE(p.down);
    // Five steps of one degree clockwise give -5, which reads as 355 because the angle is reported
    // between 0 and 360. The press and the release add no turn of their own.
    EXPECT_NEAR(p.transform().local_euler_angles().z, 355, 1e-3f);
    EXPECT_EQ(p.transform().position(), (Vec3{0, 0, 0}));
}

// The marker slides only to the right and stops for good at x = 2.22; it acts only on an
// object whose name matches the empty compared name.
TEST_F(Touch, MarkerSlidesRightToItsEndMark) {
    auto make = [&](const char* name) -> MarkerPiece {
        GameObject& o = e.create_object(name);
        o.add_component<engine::PointerArea>(Vec2{1, 1});
        auto& m = o.add_component<game::Marker_Script_f>();
        frame();
        return {&o, &m};
    };
    auto [named, named_script] = make("Marker");
    // The flag is set even on the object that will not move, so it alone does not say whether a
    // marker reacts to the finger.
    EXPECT_TRUE(named_script->enablescr);
    down({0, 0});
    move({1, 0});
    up({1, 0});
    EXPECT_EQ(named->transform().position(), (Vec3{0, 0, 0}));
    engine::destroy(named);
    frame();

    auto [o, script] = make("");
    // Height and depth are set away from zero to show what a slide does to them: y stays at 0.5
    // although the finger rises to 0.7, while z goes from 0.3 to 0.
    o->transform().set_position({0, 0.5f, 0.3f});
    down({0, 0.5f});
    move({1, 0.7f});
    expect_near(o->transform().position(), {1, 0.5f, 0}, "slides right, y kept");
    move({-1, 0.5f});
    expect_near(o->transform().position(), {1, 0.5f, 0}, "never back left");
    move({5, 0.5f});
    expect_near(o->transform().position(), {2.22f, 0.5f, 0}, "stops at the end mark");
    frame();
    // Reaching the end mark removes the script, so the question goes to the object and the script
    // pointer is left alone.
    EXPECT_EQ(o->get_component<game::Marker_Script_f>(), nullptr);
    up({5, 0.5f});
}

TEST_F(Touch, TappedPopUpShrinksAwayAndDropsItsBlockers) {
    GameObject& pop = e.create_object("Pop");
    pop.add_component<engine::PointerArea>(Vec2{2, 2});
    auto& p = pop.add_component<game::Pop_Scale_Downn>();
    GameObject& ray = e.create_object("Ray");
    GameObject& achievements = e.create_object("Achievements Button");
    auto& button = achievements.add_component<engine::Button>();
    // Disabled beforehand, so that finding it enabled right after the tap can only be the tap's
    // work. The animation is not waited for.
    button.set_enabled(false);
    GameObject& panel = e.create_object("RayCast_Panel");
    auto& img = panel.add_component<engine::Image>();
    // The only reference the test sets by hand. The button and the panel are reached without one,
    // so renaming either object here may break the test.
    p.Ray_Cast = &ray;
    frame();
    down({0, 0});
    up({0, 0});
    EXPECT_TRUE(button.enabled());
    // Two checks frame the delay. After 40 frames, about 0.67 s, the pop-up has shrunk to nothing
    // but still blocks; after 65, about 1.08 s, the blockers are gone.
    for (int i = 0; i < 40; ++i)
        frame();
    EXPECT_EQ(pop.transform().local_scale(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(ray.active_self());
    for (int i = 0; i < 25; ++i)
        frame();
    EXPECT_FALSE(ray.active_self());
    EXPECT_FALSE(img.raycast_target);
}

// The two self-spinning scripts: a slow spin from a 5 degree nudge, and a looping one.
TEST_F(Touch, SelfSpinnersTurnAtTheirSpeeds) {
    GameObject& slow = e.create_object("Slow");
    slow.add_component<game::Rotation>();
    GameObject& loop = e.create_object("Loop");
    loop.add_component<game::LoopRotate>();
    struct Case {
        double seconds;  // since they started
        float slow_z, loop_z;
    };
    // The slow one starts at 5 and loses 20 degrees a second: 40 after 2 s, 500 after 25 s. The
    // looping figures fit 45 a second clockwise: 90 after 2 s, and 1125 after 25 s, which is three
    // full turns and 45.
    const Case cases[] = {{2, 5 - 40, -90}, {25, 5 - 500, -45}};
    double now = 0;
    for (const Case& c : cases) {
        // The clock runs on from case to case, so the second adds only 23 s. The small margin
        // keeps rounding in the summed steps from costing an extra frame.
        for (; now < c.seconds - 1e-9; now += kFrame)
            frame();
        // Compares by the shortest way round, so whole turns drop out and -495 matches a reading
        // of 225.
        EXPECT_NEAR(engine::delta_angle(slow.transform().local_euler_angles().z, c.slow_z), 0, 0.5f)
            << c.seconds;
        EXPECT_NEAR(engine::delta_angle(loop.transform().local_euler_angles().z, c.loop_z), 0, 0.5f)
            << c.seconds;
    }
}

// --- the spinner ---

struct Spinner : Touch {
    GameObject* toy = nullptr;
    game::RotationManager* mgr = nullptr;
    static constexpr Vec2 kCentre{0, 1};

    Spinner() {
        toy = &e.create_object("Spinner");
        toy->transform().set_position(Vec3{kCentre});
        e.build_batch([&] {
            mgr = &e.create_object("Manager").add_component<game::RotationManager>();
            mgr->object_to_be_rotated = toy;
            mgr->glPlFltDeltaLimit = 30;
            mgr->glPlFltDeltaReduce = 2;
            // Low enough for a test to use up the laps quickly: at 20 degrees a frame a lap takes
            // 18 frames.
            mgr->glPlIntLapsBeforeStopping = 2;
        });
        frame();
    }
    // Angles run anticlockwise from the right, so 90 is the top of the circle at (0, 2.5). The
    // lowest point is y = -0.5, which keeps the finger well above the line at -2.09 where the
    // spinner ignores it.
    static Vec2 on_circle(float degrees) {
        float r = degrees * engine::kDeg2Rad;
        return kCentre + Vec2{std::cos(r), std::sin(r)} * 1.5f;
    }
    float angle() const { return toy->transform().local_euler_angles().z; }
    // Circles the finger by `step` degrees a frame (negative: clockwise) for `frames` frames.
    void circle(float step, int frames) {
        down(on_circle(90));
        // Each position is computed from the start rather than added up, and the finger lifts
        // where the last move ended, so the release adds no turn.
        for (int i = 1; i <= frames; ++i)
            move(on_circle(90 + step * static_cast<float>(i)));
        up(on_circle(90 + step * static_cast<float>(frames)));
    }
};

TEST_F(Spinner, FollowsTheFingerAndCountsOnlyClockwiseLaps) {
    circle(20, 18 * 3);  // three laps anticlockwise
    // The counter holds the laps still to go and starts at 2. Three full turns the wrong way must
    // leave it there.
    EXPECT_EQ(mgr->glPrIntCurrentLaps, 2);
    EXPECT_TRUE(mgr->get_glPlBoolCanRotate());

    float before = angle();
    down(on_circle(90));
    move(on_circle(70));
    EXPECT_NEAR(engine::delta_angle(before, angle()), -20, 0.05f);  // clockwise with it
    up(on_circle(70));
}

TEST_F(Spinner, LocksAfterItsLapsThenSpinsFreeForGood) {
    // 38 steps of 20 degrees are 760, which is two laps and 40 to spare, so the second lap is
    // surely complete.
    circle(-20, 18 * 2 + 2);  // just over two laps clockwise
    EXPECT_EQ(mgr->glPrIntCurrentLaps, 0);
    EXPECT_FALSE(mgr->get_glPlBoolCanRotate());

    // Locked: the finger no longer drives it (it only coasts down).
    mgr->glPrFltDeltaRotation = 0;
    float before = angle();
    circle(-20, 9);
    EXPECT_NEAR(angle(), before, 1e-3f);

    // 1325 frames, a little over 22 seconds, which is long enough for the lock to run out.
    for (int i = 0; i < 22 * 60 + 5; ++i)
        frame();
    EXPECT_TRUE(mgr->get_glPlBoolCanRotate());
    EXPECT_FALSE(mgr->boolCountRotations);
    // Three laps would have locked it before. With counting switched off they no longer do, which
    // is what makes the release final.
    circle(-20, 18 * 3);
    EXPECT_TRUE(mgr->get_glPlBoolCanRotate());
}

// A flick turns it at most the limit per frame; let go, it coasts and slows every frame.
TEST_F(Spinner, FlickIsLimitedThenCoastsDown) {
    down(on_circle(90));
    move(on_circle(0));  // a quarter turn in one frame
    // The finger asks for 90 degrees and gets the limit of 30. The value is positive for a
    // clockwise turn, although the toy's z angle falls.
    EXPECT_FLOAT_EQ(mgr->glPrFltDeltaRotation, 30);
    up(on_circle(0));
    float last_delta = mgr->glPrFltDeltaRotation;
    float last_angle = angle();
    for (int i = 0; i < 5; ++i) {
        frame();
        EXPECT_LT(mgr->glPrFltDeltaRotation, last_delta);
        EXPECT_GT(mgr->glPrFltDeltaRotation, 0);
        // The turn made in a frame equals the speed held before it, so each step rotates first and
        // slows down afterwards. The arguments are swapped to make a clockwise turn positive.
        EXPECT_NEAR(engine::delta_angle(angle(), last_angle), last_delta, 1e-2f);
        last_delta = mgr->glPrFltDeltaRotation;
        last_angle = angle();
    }
}

// A finger low on the screen (y <= -2.09) skips the whole step: no drive, no damping.
TEST_F(Spinner, FingerBelowTheLineFreezesTheCoast) {
    // Sets the toy coasting without a press. The moves below are not drags either: where the
    // pointer is counts even when nothing is held.
    mgr->glPrFltDeltaRotation = 10;
    move({0, -2.5f});
    float a = angle();
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_FLOAT_EQ(mgr->glPrFltDeltaRotation, 10);
    EXPECT_NEAR(angle(), a, 1e-4f);
    move({0, -2});  // back above: it coasts on
    EXPECT_LT(mgr->glPrFltDeltaRotation, 10);
    // The first frame above the line still turns the full 10 degrees and only then slows, so
    // nothing of the coast was lost while it was frozen.
    EXPECT_NEAR(engine::delta_angle(angle(), a), 10, 1e-2f);
}

TEST_F(Spinner, ZoomStopsAtItsBounds) {
    struct Case {
        bool in;
        float lo, hi;
    };
    const Case cases[] = {{true, 2.0f, 2.1f}, {false, 0.4f, 0.5f}};
    auto zoom = [this](bool in) { in ? mgr->zoom_in() : mgr->zoom_out(); };
    for (const Case& c : cases) {
        // The second case would otherwise start from the enlarged toy. From 1, thirty steps are
        // enough to reach either end.
        toy->transform().set_local_scale(Vec3::one());
        for (int i = 0; i < 30; ++i)
            zoom(c.in);
        Vec3 s = toy->transform().local_scale();
        // A band rather than one value, so the test does not depend on exactly where the last step
        // lands. What it insists on is that one more step changes nothing.
        EXPECT_GE(s.x, c.lo - 1e-4f);
        EXPECT_LE(s.x, c.hi + 1e-4f);
        EXPECT_EQ(s.x, s.y);
        EXPECT_EQ(s.z, 1);
        zoom(c.in);
        EXPECT_EQ(toy->transform().local_scale(), s) << "past its bound it stays";
    }
}

// --- the self-righting toy ---

TEST(EulerGetTest, TorquePushesBackOnlyWhileLeaning) {
    struct Case {
        double lean;
        float torque;
    };
    // Pairs of readings close in on each edge. The push is -180 strictly between 90 and 220 and
    // +180 strictly between 220 and 340; the edges themselves and the rest of the circle get none.
    const Case cases[] = {{0, 0},       {90, 0},      {90.5, -180}, {219.9, -180}, {220, 0},
                          {220.1, 180}, {339.9, 180}, {340, 0},     {359, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(game::EulerGet::righting_torque(c.lean), c.torque) << c.lean;
}

TEST_F(Touch, EulerAnglesKeepCountingPastFullTurns) {
    GameObject& o = e.create_object("Toy");
    auto& eg = o.add_component<game::EulerGet>();
    for (int i = 1; i <= 80; ++i) {  // 800 degrees anticlockwise, then 1000 back
        // The rotation itself wraps, so the count must come from the change between frames. Going
        // from 350 to 360 reads as 0 and must add 10, not take away 350.
        o.transform().set_local_rotation(engine::Quat::euler_z(10.0f * static_cast<float>(i)));
        frame();
    }
    EXPECT_NEAR(eg.EulerZ, 800, 1e-3);
    // The plain angle stays within one turn: 800 less two full turns is 80. On the way back -200
    // becomes 160.
    EXPECT_NEAR(eg.eularSimple, 80, 1e-3);
    for (int i = 79; i >= -20; --i) {
        o.transform().set_local_rotation(engine::Quat::euler_z(10.0f * static_cast<float>(i)));
        frame();
    }
    EXPECT_NEAR(eg.EulerZ, -200, 1e-3);
    EXPECT_NEAR(eg.eularSimple, 160, 1e-3);
    EXPECT_NEAR(eg.EulerX, 0, 1e-6);
}

TEST_F(Touch, LeaningToyTurnsBackTowardsUpright) {
    struct Case {
        float lean;
        int sign;
    };
    // One lean for each band of the torque table. At 150 the push is clockwise, back down to 0; at
    // 300 it is anticlockwise, on to 360, which is upright too; at 20 there is none, so the spin
    // must be exactly 0.
    for (const Case c : {Case{150, -1}, Case{300, 1}, Case{20, 0}}) {
        GameObject& o = e.create_object("Toy");
        o.transform().set_local_rotation(engine::Quat::euler_z(c.lean));
        o.add_component<engine::CircleCollider2D>().set_radius(0.5f);
        auto& body = o.add_component<engine::Rigidbody2D>();
        // Without gravity the torque is the only thing that can set the body spinning.
        body.set_gravity_scale(0);
        o.add_component<game::EulerGet>();
        for (int i = 0; i < 3; ++i)
            frame();
        float w = body.angular_velocity();
        if (c.sign == 0)
            EXPECT_EQ(w, 0) << c.lean;
        else
            EXPECT_GT(w * static_cast<float>(c.sign), 0) << c.lean;
        // The next toy is made at the same place, and two overlapping colliders would push each
        // other and spoil the reading.
        engine::destroy(&o);
        frame();
    }
}

}  // namespace
