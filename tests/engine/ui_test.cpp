/*
 * Checks the UI layer from layout to input: canvas scaling, rectangles, hit testing, draw order
 * and the widgets. The UiTest fixture builds a scene from a lambda and runs one frame; the tests
 * then change the screen size or component fields and read back rectangles, or call the widgets'
 * pointer handlers directly. Calls made by name are recorded in a shared journal, so their order
 * can be compared as well as their number. The journal and the screen size outlive a single test,
 * so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toolkit_button.h"

namespace engine {
namespace {

// A script with operations called by name; every call lands in the shared journal.
std::vector<std::string> journal;

// Prefixes each entry with the object's name, so the journal shows which target was reached.
// "Ping" takes no argument and "Take" takes an int, which covers both kinds of wired call.
class UiTestTarget : public Component {
    SNACK_CLASS(UiTestTarget)
  public:
    void ping() { journal.push_back(name() + ".ping"); }
    void take(int n) { journal.push_back(name() + ".take " + std::to_string(n)); }
    static void describe(ClassBuilder<UiTestTarget>& b) {
        b.method("Ping", &UiTestTarget::ping).method("Take", &UiTestTarget::take);
    }
};

// Compares field by field with a small tolerance, since scaling leaves rounding in the last
// digits.
void expect_rect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.width, want.width, 1e-3);
    EXPECT_NEAR(got.height, want.height, 1e-3);
}

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        journal.clear();
        Screen::set_size(1280, 720);
    }
    // Several tests resize the screen, and that setting is not part of the fixture's engine.
    void TearDown() override { Screen::set_size(1280, 720); }
    // Builds the scene and runs one frame. The pointers that build lambdas store in local
    // variables are ready when this returns.
    void run(std::function<void(Scene&)> build) {
        e.register_scene("S", std::move(build));
        e.start("S");
        e.frame(1.0 / 60);
    }
    // A screen-space canvas scaled from 1280 x 720.
    static GameObject& canvas(Scene& s, const char* name, int order = 0, float match = 0.5f) {
        auto& o = s.create(name);
        o.add_component<RectTransform>();
        o.add_component<Canvas>().sorting_order = order;
        auto& sc = o.add_component<CanvasScaler>();
        sc.reference_resolution = {1280, 720};
        sc.match_width_or_height = match;
        return o;
    }
    // Sets the raw layout fields. The size is added to the span between the anchors, so with equal
    // anchors it is the element's size, and with stretched ones a negative value is an inset.
    static RectTransform& element(Scene& s, const char* name, GameObject& parent, Vec2 amin,
                                  Vec2 amax, Vec2 pivot, Vec2 pos, Vec2 size) {
        auto& o = s.create(name, &parent.transform());
        auto& r = o.add_component<RectTransform>();
        r.anchor_min = amin;
        r.anchor_max = amax;
        r.pivot = pivot;
        r.anchored_position = pos;
        r.size_delta = size;
        return r;
    }
    // Anchors and pivot sit at the parent's lower left corner, so the box is measured from there.
    // For an image inside another element that is not the canvas corner.
    static Image& image(Scene& s, const char* name, GameObject& parent, Rect canvas_box) {
        auto& r = element(s, name, parent, {0, 0}, {0, 0}, {0, 0}, {canvas_box.x, canvas_box.y},
                          {canvas_box.width, canvas_box.height});
        return r.game_object().add_component<Image>();
    }
    Engine e;
};

// At 2340 x 1080 against 1280 x 720 the ratios are 1.828125 and 1.5. A match of 0 takes the first,
// 1 the second, and 0.5 their geometric mean, about 1.656, where a plain average would give 1.664.
// Expand takes the smaller ratio and shrink the larger, whatever the match.
TEST(CanvasScalerTest, FactorBlendsWidthAndHeightRatiosInLogSpace) {
    struct Case {
        Vec2 screen;
        float match;
        ScreenMatchMode mode;
        float want;
    } cases[] = {
        {{1280, 720}, 0, ScreenMatchMode::match_width_or_height, 1},
        {{1280, 720}, 1, ScreenMatchMode::match_width_or_height, 1},
        {{2560, 1440}, 0.5f, ScreenMatchMode::match_width_or_height, 2},
        {{1920, 1080}, 0.3f, ScreenMatchMode::match_width_or_height, 1.5f},
        {{2340, 1080}, 0, ScreenMatchMode::match_width_or_height, 1.828125f},
        {{2340, 1080}, 1, ScreenMatchMode::match_width_or_height, 1.5f},
        {{2340, 1080}, 0.5f, ScreenMatchMode::match_width_or_height, std::sqrt(1.828125f * 1.5f)},
        {{1024, 768}, 0.5f, ScreenMatchMode::match_width_or_height, std::sqrt(0.8f * 768 / 720)},
        {{1024, 768}, 7, ScreenMatchMode::match_width_or_height, 768.0f / 720},  // match clamps
        {{2340, 1080}, 0, ScreenMatchMode::expand, 1.5f},
        {{2340, 1080}, 0, ScreenMatchMode::shrink, 1.828125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " m=" << c.match);
        CanvasScaler s;
        s.reference_resolution = {1280, 720};
        s.match_width_or_height = c.match;
        s.screen_match_mode = c.mode;
        EXPECT_NEAR(s.factor_for(c.screen), c.want, 1e-4);
    }
    CanvasScaler bad;
    // A reference width of 0 has no usable ratio, so the factor falls back to 1.
    bad.reference_resolution = {0, 720};
    EXPECT_EQ(bad.factor_for({1280, 720}), 1);
    // In this mode the reference size is not used, so the bad one does no harm and scale_factor is
    // returned as it is.
    bad.ui_scale_mode = ScaleMode::constant_pixel_size;
    bad.scale_factor = 3;
    EXPECT_EQ(bad.factor_for({1280, 720}), 3);
}

// The rectangles can be worked out by hand. For "offset" the anchor (640, 360) plus (100, -50)
// puts the pivot at (740, 310), and half the size less gives the corner (640, 260). For
// "stretched" the size is 1280 - 20 by 720 - 40.
TEST_F(UiTest, RectsFollowAnchorsPivotsAndTheCanvasScale) {
    struct Case {
        const char* name;
        Vec2 amin, amax, pivot, pos, size;
        Rect want;  // canvas units, for the 1280 x 720 reference
    } cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {540, 310, 200, 100}},
        {"offset",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, -50},
         {200, 100},
         {640, 260, 200, 100}},
        {"top_right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1170, 660, 100, 50}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 1260, 680}},
        {"bottom_bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 80}, {0, 5, 1280, 80}},
        {"right_column", {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {300, 0}, {980, 0, 300, 720}},
    };
    // Filled in the order of the cases, so one index serves both below.
    std::vector<RectTransform*> rs;
    run([&](Scene& s) {
        auto& c = canvas(s, "Canvas");
        for (const Case& k : cases)
            rs.push_back(&element(s, k.name, c, k.amin, k.amax, k.pivot, k.pos, k.size));
    });
    struct Screen_ {
        int w, h;
        float scale;
    } screens[] = {{1280, 720, 1}, {2560, 1440, 2}};
    for (auto [w, h, scale] : screens) {
        // No frame runs after the resize, so the rectangles have to follow the new size when they
        // are read. Both screens have the reference shape, so canvas units stay the same and only
        // the pixels change.
        Screen::set_size(w, h);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(testing::Message() << cases[i].name << " at " << w << "x" << h);
            Rect want = cases[i].want;
            expect_rect(rs[i]->canvas_rect(), want);
            expect_rect(rs[i]->screen_rect(),
                        {want.x * scale, want.y * scale, want.width * scale, want.height * scale});
        }
    }
}

TEST_F(UiTest, WideScreenKeepsCornerAnchoredElementsAtTheirCorners) {
    RectTransform* corner = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* child = nullptr;
    run([&](Scene& s) {
        auto& c = canvas(s, "Canvas", 0, 1);  // match height
        corner = &element(s, "corner", c, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
        panel = &element(s, "panel", c, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100});
        child =
            &element(s, "child", panel->game_object(), {0, 1}, {0, 1}, {0, 1}, {20, -20}, {40, 40});
    });
    // Matching the height gives 1080 / 720 = 1.5, and the canvas becomes 2340 / 1.5 = 1560 units
    // wide.
    Screen::set_size(2340, 1080);  // scale 1.5, canvas 1560 x 720
    expect_rect(corner->canvas_rect(), {1560 - 110, 660, 100, 50});
    expect_rect(corner->screen_rect(), {(1560 - 110) * 1.5f, 990, 150, 75});
    // The panel is inset by 50 on each side, so its top left corner is at (50, 670). The child
    // hangs 20 in and 20 down from it and is 40 high: x = 70, bottom = 610.
    expect_rect(child->canvas_rect(), {70, 720 - 50 - 60, 40, 40});
    // A pop-up scaled to half about its centre takes its children with it.
    panel->transform().set_local_scale({0.5f, 0.5f, 1});
    // 1460 x 620 halved about the canvas centre (780, 360).
    expect_rect(panel->canvas_rect(), {780 - 365, 360 - 155, 730, 310});
    // The child's left edge was 710 left of the centre and its bottom 250 above it; both distances
    // halve, as does its size.
    expect_rect(child->canvas_rect(), {780 - 710 / 2.0f, 360 + 250 / 2.0f, 20, 20});
}

TEST_F(UiTest, CameraCanvasCoversTheLetterboxedCameraArea) {
    RectTransform* corner = nullptr;
    run([&](Scene& s) {
        auto& cam_obj = s.create("Main Camera");
        cam_obj.set_tag("MainCamera");
        cam_obj.transform().set_position({0, 0, -10});
        auto& cam = cam_obj.add_component<Camera>();
        cam.orthographic_size = 3.6f;
        // Keeps the picture at 16:9, so on a wider screen bars are left at the sides.
        cam.forced_aspect = 16.0f / 9;
        auto& c = canvas(s, "Canvas", 0, 0);
        c.get_component<Canvas>()->render_mode = RenderMode::screen_space_camera;
        corner = &element(s, "corner", c, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
    });
    // The picture is 1080 * 16 / 9 = 1920 wide, leaving (2340 - 1920) / 2 = 210 on each side. With
    // match 0 the scale is 1920 / 1280, taken from the picture and not from the full screen width.
    Screen::set_size(2340, 1080);  // the camera draws 1920 x 1080 from x = 210; scale 1.5
    // The right edge of the picture is at 2130; the margin of 10 and width of 100 take 165 pixels
    // off it.
    expect_rect(corner->screen_rect(), {210 + 1920 - 165, 1080 - 15 - 75, 150, 75});
    expect_rect(corner->canvas_rect(), {1170, 660, 100, 50});
    EXPECT_TRUE(corner->contains_screen_point({2100, 1030}));
    EXPECT_FALSE(corner->contains_screen_point({2200, 1030}));  // in the side bar
}

TEST_F(UiTest, WorldCanvasIsHitThroughTheCamera) {
    run([&](Scene& s) {
        auto& cam_obj = s.create("Main Camera");
        cam_obj.transform().set_position({0, 0, -10});
        cam_obj.add_component<Camera>();  // 10 units high: 72 px per unit on 1280 x 720
        auto& c = s.create("Board");
        c.add_component<RectTransform>().size_delta = {200, 100};
        c.add_component<Canvas>().render_mode = RenderMode::world_space;
        c.transform().set_position({2, 0, 0});
        // One canvas unit becomes 0.01 world units, so the 200 x 100 board is 2 x 1 units, or 144
        // x 72 pixels.
        c.transform().set_local_scale({0.01f, 0.01f, 1});
        image(s, "sign", c, {0, 0, 200, 100});
    });
    // Two units right of the centre is 144 pixels, the middle of the board. The second point lies
    // 80 pixels further, past the half width of 72.
    EXPECT_EQ(PointerHitSources::frontmost({640 + 144, 360}).object->name(), "sign");
    EXPECT_EQ(PointerHitSources::frontmost({640 + 144 + 80, 360}).object, nullptr);
}

// Either side may be changed, and the next layout carries it to the other. The anchor is at the
// middle of the right edge, 640 from the canvas centre, so local x = 640 + anchored x.
TEST_F(UiTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* r = nullptr;
    run([&](Scene& s) {
        auto& c = canvas(s, "Canvas");
        r = &element(s, "btn", c, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-30, 0}, {60, 60});
    });
    r->layout();
    EXPECT_EQ(r->transform().local_position().xy(), (Vec2{640 - 30, 0}));
    // 600 - 640 gives the anchored x of -40.
    r->transform().set_local_position({600, 10, 0});  // a local move of the object
    r->layout();
    EXPECT_EQ(r->anchored_position, (Vec2{-40, 10}));
    r->anchored_position = {1000, 0};  // an anchored move
    e.frame(1.0 / 60);                 // laid out at the end of the frame
    EXPECT_EQ(r->transform().local_position().xy(), (Vec2{1640, 0}));
}

// At scale 2 the box covers 200 to 600 across and 200 to 400 up. The far corner (600, 400) still
// counts as inside, and one pixel beyond does not.
TEST_F(UiTest, ScreenContainmentRespectsScaleAndCollapsedElements) {
    RectTransform* r = nullptr;
    run([&](Scene& s) {
        auto& c = canvas(s, "Canvas");
        r = &element(s, "box", c, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
    });
    Screen::set_size(2560, 1440);
    struct Case {
        Vec2 p;
        bool in;
    } cases[] = {{{201, 201}, true},
                 {{599, 399}, true},
                 {{199, 300}, false},
                 {{300, 401}, false},
                 {{600, 400}, true}};
    for (auto [p, in] : cases)
        EXPECT_EQ(r->contains_screen_point(p), in) << p.x << "," << p.y;
    // The box shrinks to the single point (200, 200). Its edges count as inside, so without a rule
    // for collapsed elements that point would still be hit.
    r->transform().set_local_scale({0, 0, 1});  // a closed pop-up catches nothing
    EXPECT_FALSE(r->contains_screen_point({0, 0}));
    EXPECT_FALSE(r->contains_screen_point({200, 200}));
}

// NaN has to be caught too: it fails ordinary comparisons, and the expected result is 0.
TEST(ImageTest, FillAmountStaysWithinZeroAndOne) {
    struct Case {
        float in, want;
    } cases[] = {{0.5f, 0.5f}, {1.3f, 1}, {-0.2f, 0}, {1, 1}, {NAN, 0}};
    for (auto [in, want] : cases) {
        Image img;
        img.set_fill_amount(in);
        EXPECT_EQ(img.fill_amount(), want) << in;
        Image by_name;
        // Setting the field by name must go through the same clamp as the setter, and still report
        // success when the value was out of range.
        ASSERT_TRUE(
            by_name.class_info().find_field("fill_amount")->set(by_name, Value{double(in)}));
        EXPECT_EQ(by_name.fill_amount(), want) << in;
    }
}

TEST_F(UiTest, ButtonClicksOnlyWhenInteractableEnabledAndActive) {
    Button* b = nullptr;
    GameObject* panel = nullptr;
    int clicks = 0;
    run([&](Scene& s) {
        auto& c = canvas(s, "Canvas");
        // The button sits under a panel, so the inactive case also shows that an inactive parent
        // silences it.
        panel = &s.create("panel", &c.transform());
        b = &s.create("btn", &panel->transform()).add_component<Button>();
        b->add_listener([&] { ++clicks; });
    });
    struct Case {
        bool interactable, enabled, active;
        int want;
    } cases[] = {{true, true, true, 1},
                 {false, true, true, 0},
                 {true, false, true, 0},
                 {true, true, false, 0}};
    // Every row sets all three states, so nothing carries over from the row before.
    for (auto [interactable, enabled, active, want] : cases) {
        clicks = 0;
        b->interactable = interactable;
        b->set_enabled(enabled);
        panel->set_active(active);
        b->click();
        EXPECT_EQ(clicks, want) << interactable << enabled << active;
    }
}

TEST_F(UiTest, PointerReleaseAndClickInOneFrameClickOnce) {
    Button* b = nullptr;
    int clicks = 0;
    run([&](Scene& s) {
        b = &canvas(s, "Canvas").add_component<Button>();
        b->add_listener([&] { ++clicks; });
    });
    PointerEvent ev;
    b->on_pointer_down(ev);
    EXPECT_TRUE(b->pressed());
    b->on_pointer_up(ev);
    // The release and the click event belong to the same press, so together they may count once
    // only.
    b->on_pointer_click(ev);
    EXPECT_EQ(clicks, 1);
    // A new frame ends that pairing, and a click event on its own counts again.
    e.frame(1.0 / 60);
    b->on_pointer_click(ev);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, WiredCallsRunByNameAndBadOnesOnlyWarn) {
    Button* b = nullptr;
    GameObject* gone = nullptr;
    run([&](Scene& s) {
        auto& mgr = s.create("Manager");
        mgr.add_component<UiTestTarget>();
        gone = &s.create("Gone");
        b = &canvas(s, "Canvas").add_component<Button>();
        // Good and bad bindings are mixed on purpose: a failing one must only warn and let those
        // after it run, in the order they were added, with the listener last.
        b->bind(mgr, "Ping");
        b->bind(mgr, "NoSuchOperation");
        b->bind(mgr, "Take", 7);
        b->bind(mgr, "Ping", std::nullopt, "Image");  // no such component there
        b->bind(*gone, "Ping");
        b->add_listener([] { journal.push_back("listener"); });
    });
    // Binding came first, so the button is left holding a target that no longer exists when it is
    // clicked.
    destroy(gone);
    e.frame(1.0 / 60);
    log::Capture cap;
    b->click();
    EXPECT_EQ(journal, (std::vector<std::string>{"Manager.ping", "Manager.take 7", "listener"}));
    EXPECT_TRUE(cap.contains("NoSuchOperation"));
    EXPECT_TRUE(cap.contains("has no Image"));
    EXPECT_TRUE(cap.contains("missing or destroyed"));
}

TEST_F(UiTest, ToolkitButtonTellsTheHookBeforeSendingItsMessages) {
    ToolkitButton* tb = nullptr;
    run([&](Scene& s) {
        auto& target = s.create("Topping_Main");
        target.add_component<UiTestTarget>();
        auto& btn = s.create("Btn_Cheese");
        tb = &btn.add_component<ToolkitButton>();
        tb->target = &target;
        // "Take" receives item_number, which is how the 4 gets into the journal; the release
        // message takes no argument.
        tb->press_message = "Take";
        tb->release_message = "Ping";
        tb->item_number = 4;
    });
    // Writes to the same journal as the target, so one comparison shows that the hook comes before
    // the press message.
    ToolkitButton::set_last_pressed_hook(
        e, [](GameObject& o) { journal.push_back("last " + o.name()); });
    tb->release();  // a release without a press sends nothing
    tb->on_mouse_down();
    tb->on_mouse_up();
    EXPECT_EQ(journal, (std::vector<std::string>{"last Btn_Cheese", "Topping_Main.take 4",
                                                 "Topping_Main.ping"}));
    journal.clear();
    // A disabled button tells neither the hook nor the target.
    tb->set_enabled(false);
    tb->press();
    tb->release();
    EXPECT_TRUE(journal.empty());

    tb->set_enabled(true);
    tb->target = nullptr;
    log::Capture cap;
    tb->press();
    // Without a target the press still counts for the hook; the message alone is dropped, with a
    // warning.
    EXPECT_EQ(journal, std::vector<std::string>{"last Btn_Cheese"});
    EXPECT_TRUE(cap.contains("no target"));
}

// Each engine has its own hook: a button answers to the engine it lives in, even while a
// newer engine runs, and an engine starts without one.
TEST_F(UiTest, ToolkitButtonHookBelongsToItsEngine) {
    // Makes a hook that labels its entries, so the journal shows which engine's hook answered.
    auto note = [](const char* who) {
        return [who](GameObject& o) { journal.push_back(std::string(who) + " " + o.name()); };
    };
    ToolkitButton& mine = e.create_object("Btn_Mine").add_component<ToolkitButton>();
    ToolkitButton::set_last_pressed_hook(e, note("outer"));
    {
        Engine inner;
        ToolkitButton& theirs = inner.create_object("Btn_Theirs").add_component<ToolkitButton>();
        theirs.press();
        // The outer engine's hook is set by now, so an entry here would mean that the hook is
        // shared.
        EXPECT_TRUE(journal.empty());
        ToolkitButton::set_last_pressed_hook(inner, note("inner"));
        theirs.press();
        // Pressed while the inner engine is still alive, and it must still reach the outer hook.
        mine.press();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"inner Btn_Theirs", "outer Btn_Mine"}));
    journal.clear();
    // An empty function removes the hook.
    ToolkitButton::set_last_pressed_hook(e, {});
    mine.press();
    EXPECT_TRUE(journal.empty());
}

TEST_F(UiTest, HitSourcePicksTheTopmostCatchingGraphic) {
    GameObject *button = nullptr, *top_panel = nullptr, *shade = nullptr, *later = nullptr;
    run([&](Scene& s) {
        auto& low = canvas(s, "Low", 0);
        image(s, "background", low, {0, 0, 1280, 720});
        auto& btn = image(s, "button", low, {100, 100, 200, 100});
        btn.game_object().add_component<Button>();
        button = &btn.game_object();
        // Covers 110 to 160 on both axes, being placed from the button's corner. It has no handler
        // of its own, so a hit on it is reported as the button.
        image(s, "icon", *button, {10, 10, 50, 50});  // decoration on the button
        later = &image(s, "later_sibling", low, {250, 100, 100, 100}).game_object();
        shade = &image(s, "shade", low, {0, 0, 1280, 720}).game_object();
        // Covers the whole screen as the last sibling of its canvas, so it would take every press
        // there if it could catch. The last check turns this flag back on to show that the flag
        // decides, not the alpha.
        shade->get_component<Image>()->raycast_target = false;
        shade->get_component<Image>()->color.a = 0;
        auto& high = canvas(s, "High", 5);
        top_panel = &image(s, "top_panel", high, {1000, 500, 200, 200}).game_object();
        high.transform().set_as_first_sibling();  // order, not hierarchy, puts it in front
    });
    struct Case {
        Vec2 p;
        const char* want;
    } cases[] = {
        {{150, 150}, "button"},         // on the button, the shade does not catch
        {{115, 115}, "button"},         // the icon passes the press to its button
        {{260, 150}, "later_sibling"},  // later siblings are on top
        {{1100, 600}, "top_panel"},     // the higher canvas wins
        {{700, 400}, "background"},
    };
    for (auto [p, want] : cases) {
        PointerHit h = PointerHitSources::frontmost(p);
        // Stops before the object is dereferenced for its name.
        ASSERT_NE(h.object, nullptr) << want;
        EXPECT_EQ(h.object->name(), want);
        EXPECT_TRUE(h.ui);
    }
    // With the overlapping sibling disabled the press at (260, 150) falls through to the button,
    // and with the top panel inactive the other point falls to the background.
    later->get_component<Image>()->set_enabled(false);
    top_panel->set_active(false);
    EXPECT_EQ(PointerHitSources::frontmost({260, 150}).object, button);
    EXPECT_EQ(PointerHitSources::frontmost({1100, 600}).object->name(), "background");
    shade->get_component<Image>()->raycast_target = true;  // alpha 0 still catches
    EXPECT_EQ(PointerHitSources::frontmost({150, 150}).object, shade);
}

// B has order 2 and comes before A with 3. The nested canvas does not override sorting, so its
// order 1 is ignored and its graphics are drawn at its place within A. The one that does override
// forms its own group at 10.
TEST_F(UiTest, UiDrawOrderIsCanvasOrderThenHierarchy) {
    run([&](Scene& s) {
        auto& a = canvas(s, "A", 3);
        image(s, "a1", a, {0, 0, 10, 10});
        auto& nested = canvas(s, "nested", 1);
        // Attached before "a2" is created, which fixes the sibling order as a1, nested, own, a2.
        nested.transform().set_parent(&a.transform(), false);
        image(s, "n1", nested, {0, 0, 10, 10});
        auto& own = canvas(s, "own", 10);
        own.transform().set_parent(&a.transform(), false);
        own.get_component<Canvas>()->override_sorting = true;
        image(s, "o1", own, {0, 0, 10, 10});
        image(s, "a2", a, {0, 0, 10, 10});
        auto& b = canvas(s, "B", 2);
        // A graphic on the canvas object itself is drawn before its children.
        b.add_component<Text>("t");
        image(s, "b1", b, {0, 0, 10, 10});
        auto& off = canvas(s, "Off", 99);
        // Its order of 99 would put it last, but a disabled canvas is left out altogether.
        off.get_component<Canvas>()->set_enabled(false);
        image(s, "hidden", off, {0, 0, 10, 10});
    });
    DrawList list;
    list.build();
    std::vector<std::string> got;
    for (auto& g : list.ui) {
        got.push_back("[" + g.canvas->name() + "]");
        for (Graphic* gr : g.graphics)
            got.push_back(gr->name());
    }
    EXPECT_EQ(got,
              (std::vector<std::string>{"[B]", "B", "b1", "[A]", "a1", "n1", "a2", "[own]", "o1"}));
}

TEST_F(UiTest, SliderClampsRoundsAndMovesItsFill) {
    Slider* sl = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> seen;
    run([&](Scene& s) {
        auto& c = canvas(s, "Canvas");
        auto& r = element(s, "slider", c, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {600, 20});
        sl = &r.game_object().add_component<Slider>();
        // Stretched over the slider with no extra size, so its right anchor alone sets how much is
        // filled: 150 of 600 gives 0.25.
        fill = &element(s, "fill", r.game_object(), {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0});
        sl->fill_rect = fill;
        sl->max_value = 600;
        sl->on_value_changed.push_back([&](float v) { seen.push_back(v); });
    });
    sl->set_value(150);
    EXPECT_FLOAT_EQ(fill->anchor_max.x, 0.25f);
    sl->set_value(900);
    sl->set_value(900);  // unchanged: no second call
    sl->whole_numbers = true;
    // With whole numbers on, -3.4 is held at the lower end, 0, and 10.6 rounds to 11.
    sl->set_value(-3.4f);
    sl->set_value(10.6f);
    EXPECT_EQ(seen, (std::vector<float>{150, 600, 0, 11}));
    PointerEvent ev;
    // The slider covers x from 100 to 700 at scale 1, so a press at 550 is 450 / 600 of the way, a
    // value of 450.
    ev.screen_position = {100 + 450, 110};
    sl->on_pointer_down(ev);
    EXPECT_EQ(sl->value(), 450);
    // The drag to the left end would give 0 if the slider still took input.
    sl->interactable = false;
    ev.screen_position = {100, 110};
    sl->on_pointer_drag(ev);
    EXPECT_EQ(sl->value(), 450);
}

// Content 1000 wide in a view of 400 leaves 600 to scroll, so the anchored x runs from 0 to -600
// and the normalized position is the part of 600 already passed.
TEST_F(UiTest, ScrollViewDragsWithinItsContentAndStopsWhenDisabled) {
    ScrollRect* sr = nullptr;
    RectTransform* content = nullptr;
    run([&](Scene& s) {
        auto& c = canvas(s, "Canvas");
        auto& view = element(s, "view", c, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 200});
        content =
            &element(s, "content", view.game_object(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1000, 200});
        sr = &view.game_object().add_component<ScrollRect>();
        sr->content = content;
        sr->vertical = false;
    });
    PointerEvent ev;
    // Vertical scrolling is off, so the 50 is dropped.
    ev.delta = {-300, 50};
    sr->on_pointer_drag(ev);
    EXPECT_EQ(content->anchored_position, (Vec2{-300, 0}));
    EXPECT_NEAR(sr->normalized_position().x, 0.5f, 1e-5);
    ev.delta = {-1000, 0};  // stops at the right edge
    sr->on_pointer_drag(ev);
    EXPECT_EQ(content->anchored_position, (Vec2{-600, 0}));
    // A quarter of the 600 gives -150.
    sr->set_normalized_position({0.25f, 0});
    EXPECT_NEAR(content->anchored_position.x, -150, 1e-3);
    sr->set_enabled(false);
    // Reuses the drag of -1000, which would run to the edge if the disabled view still moved.
    sr->on_pointer_drag(ev);
    EXPECT_NEAR(content->anchored_position.x, -150, 1e-3);
}

TEST_F(UiTest, ToggleFlipsAndShowsItsCheck) {
    Toggle* t = nullptr;
    Image* check = nullptr;
    std::vector<bool> seen;
    run([&](Scene& s) {
        auto& c = canvas(s, "Canvas");
        t = &c.add_component<Toggle>();
        check = &s.create("check", &c.transform()).add_component<Image>();
        t->graphic = check;
        t->on_value_changed.push_back([&](bool on) { seen.push_back(on); });
    });
    PointerEvent ev;
    // A new toggle starts on, so the first click turns it off and hides the check.
    t->on_pointer_click(ev);
    EXPECT_FALSE(t->is_on());
    EXPECT_FALSE(check->enabled());
    // The second argument suppresses the callback: the check is shown again, but "seen" keeps its
    // single entry.
    t->set_is_on(true, false);
    EXPECT_TRUE(check->enabled());
    EXPECT_EQ(seen, std::vector<bool>{false});
}

}  // namespace
}  // namespace engine
