// Decorative effects on the virtual clock: looping tweens at their turning points, bars that
// step per frame, counters, alternating pictures, blinking and the pause cover.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/drive/CarController.h"
#include "game/drive/SmoothFollow2D.h"
#include "game/effects/Anim_Script.h"
#include "game/effects/BlinkEffect.h"
#include "game/effects/Eye_Blinking.h"
#include "game/effects/FillDown.h"
#include "game/effects/FillUp.h"
#include "game/effects/FillUpFast.h"
#include "game/effects/MoveTo.h"
#include "game/effects/ParticlePeriod.h"
#include "game/effects/ScrollTexture.h"
#include "game/effects/Scroll_Item_Move_Verticle.h"
#include "game/effects/SetSortingLayer.h"
#include "game/effects/TextEnable.h"
#include "game/effects/Translate.h"
#include "game/effects/TreeEffectForThree.h"
#include "game/effects/TweenScaleHelper.h"
#include "game/effects/arrowneweffect.h"
#include "game/effects/filAmountBothOrigen.h"
#include "game/effects/hearteffect.h"
#include "game/effects/niddle.h"
#include "game/effects/niddleNew.h"
#include "game/effects/popNet.h"
#include "game/effects/rightarrow.h"
#include "game/shell/start/Z.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr double kFrame = 1.0 / 60;

// Counts how often its object is switched on, and takes operations called by name.
class Probe : public engine::Component {
    SNACK_CLASS(Probe)
  public:
    int enables = 0;
    int arrivals = 0;
    void on_enable() override { ++enables; }
    void Arrived() { ++arrivals; }
    static void describe(engine::ClassBuilder<Probe>& b) { b.method("Arrived", &Probe::Arrived); }
};

// The drive's vehicle and camera, which the scrolling backdrop reads by name.
using game::CarController;
using game::SmoothFollow2D;

struct Effects : ::testing::Test {
    engine::Engine e;

    Effects() {
        e.register_scene("S", [](engine::Scene&) {});
        e.start("S");
    }
    void run(double seconds, double dt = kFrame) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i)
            e.frame(dt);
    }
    GameObject& object(Vec3 at = {1, 2, 0}) {
        GameObject& o = e.create_object("Thing");
        o.transform().set_position(at);
        return o;
    }
};

float angle_z(const GameObject& o) {
    float z = o.transform().local_euler_angles().z;
    while (z > 180)
        z -= 360;
    while (z <= -180)
        z += 360;
    return z;
}

// Each looping tween reaches its far point after one leg and is back where it began after two.
TEST_F(Effects, LoopingTweensTurnAtTheirFarPointAndComeBack) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        double leg;
        std::function<float(const GameObject&)> read;
        float start, far;
    };
    auto x = [](const GameObject& o) { return o.transform().position().x; };
    auto y = [](const GameObject& o) { return o.transform().position().y; };
    auto z = [](const GameObject& o) { return o.transform().position().z; };
    auto sy = [](const GameObject& o) { return o.transform().local_scale().y; };
    const Case cases[] = {
        {"arrowneweffect x", [](GameObject& o) { o.add_component<game::arrowneweffect>(); }, 0.5, x,
         1, 0.8f},
        {"arrowneweffect y", [](GameObject& o) { o.add_component<game::arrowneweffect>(); }, 0.5, y,
         2, 1.8f},
        {"rightarrow x", [](GameObject& o) { o.add_component<game::rightarrow>(); }, 0.5, x, 1,
         0.8f},
        {"rightarrow depth", [](GameObject& o) { o.add_component<game::rightarrow>(); }, 0.5, z, 0,
         -1},
        {"rightarrow y holds", [](GameObject& o) { o.add_component<game::rightarrow>(); }, 0.5, y,
         2, 2},
        {"hearteffect", [](GameObject& o) { o.add_component<game::hearteffect>(); }, 0.5, sy, 1,
         0.8f},
        {"niddle", [](GameObject& o) { o.add_component<game::niddle>(); }, 0.7, angle_z, -5, 5},
        {"niddleNew", [](GameObject& o) { o.add_component<game::niddleNew>(); }, 0.7, angle_z, -3,
         3},
    };
    for (const Case& c : cases) {
        GameObject& o = object();
        c.add(o);
        e.frame(kFrame);  // starts it
        run(c.leg - kFrame);
        EXPECT_NEAR(c.read(o), c.far, 0.02f) << c.name << " after one leg";
        run(c.leg);
        EXPECT_NEAR(c.read(o), c.start, 0.02f) << c.name << " after two legs";
        e.destroy(o);
        e.frame(kFrame);
    }
}

// The bars step per frame: at half the frame rate they are half as full after the same time.
TEST_F(Effects, FillBarsStepPerFrameNotPerSecond) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        float first, per_frame;
    };
    const Case cases[] = {
        {"FillUp", [](GameObject& o) { o.add_component<game::FillUp>(); }, 0, 0.005f},
        {"FillDown", [](GameObject& o) { o.add_component<game::FillDown>(); }, 1, -0.005f},
        {"FillUpFast", [](GameObject& o) { o.add_component<game::FillUpFast>(); }, 0, 0.05f},
    };
    for (const Case& c : cases) {
        for (double dt : {1.0 / 60, 1.0 / 30}) {
            GameObject& o = object();
            auto& img = o.add_component<engine::Image>();
            img.set_fill_amount(0.5f);
            c.add(o);
            EXPECT_FLOAT_EQ(img.fill_amount(), c.first) << c.name;
            run(0.1, dt);  // 6 or 3 frames
            int frames = static_cast<int>(std::lround(0.1 / dt));
            EXPECT_NEAR(img.fill_amount(), c.first + frames * c.per_frame, 1e-4f) << c.name << dt;
            run(20);
            EXPECT_FLOAT_EQ(img.fill_amount(), c.per_frame > 0 ? 1.0f : 0.0f) << c.name;
            // Switched off and on, it starts over.
            o.set_active(false);
            o.set_active(true);
            EXPECT_FLOAT_EQ(img.fill_amount(), c.first) << c.name;
            e.destroy(o);
            e.frame(kFrame);
        }
    }
}

// The bar sweeps across, flips its origin, sweeps back; the child bar only grows.
TEST_F(Effects, BothOriginBarSweepsAcrossAndBackWhileTheChildGrows) {
    GameObject& o = object();
    auto& img = o.add_component<engine::Image>();
    GameObject& child = e.create_object("Child", &o.transform());
    auto& kid = child.add_component<engine::Image>();
    img.fill_origin = kid.fill_origin = 1;
    auto& bar = o.add_component<game::filAmountBothOrigen>();
    EXPECT_EQ(img.fill_origin, 0);
    EXPECT_EQ(kid.fill_origin, 0);
    EXPECT_FLOAT_EQ(kid.fill_amount(), 0);

    // Frames until the phase flips: about two hundred steps of 0.005 each way.
    auto frames_to_flip = [&] {
        bool phase = bar.b_start;
        int n = 0;
        while (bar.b_start == phase && n < 1000) {
            e.frame(kFrame);
            ++n;
            if (n == 100) {
                EXPECT_NEAR(img.fill_amount(), 0.5f, 0.01f);
            }
        }
        return n;
    };
    int n = frames_to_flip();
    EXPECT_GE(n, 200);
    EXPECT_LE(n, 203);
    EXPECT_EQ(img.fill_origin, 1);
    EXPECT_NEAR(kid.fill_amount(), 1, 0.01f);
    n = frames_to_flip();
    EXPECT_GE(n, 200);
    EXPECT_LE(n, 203);
    EXPECT_EQ(img.fill_origin, 0);
    EXPECT_EQ(img.fill_amount(), 0);
    EXPECT_FLOAT_EQ(kid.fill_amount(), 1);  // the child only ever grows
}

// A start of 0 never counts; any other start counts up five a second until the wait ends,
// then the text blanks and shows the end value 0.3 s later.
TEST_F(Effects, CounterShowsItsEndValueAfterTheWait) {
    struct Case {
        int start;
        const char* at_one_second;
    };
    for (Case c : {Case{0, "0"}, Case{3, "8"}}) {
        GameObject& o = object();
        auto& t = o.add_component<engine::Text>();
        auto& te = o.add_component<game::TextEnable>();
        te.startVal = c.start;
        te.endVal = 42;
        te.i_wait = 2;
        o.set_active(false);
        o.set_active(true);
        EXPECT_EQ(t.text, std::to_string(c.start));
        run(1.0);
        EXPECT_EQ(t.text, c.at_one_second) << c.start;
        run(1.0 + kFrame);
        EXPECT_EQ(t.text, "") << c.start;
        run(0.3);
        EXPECT_EQ(t.text, "42") << c.start;
        run(1.0);
        EXPECT_EQ(t.text, "42") << c.start;
        e.destroy(o);
        e.frame(kFrame);
    }
}

// Whatever time scale and volume were before, switching the cover off restores both to 1.
TEST_F(Effects, PauseCoverRestoresFullTimeAndSound) {
    e.set_time_scale(0.5);
    engine::AudioListener::set_volume(0.3f);
    GameObject& o = object();
    o.add_component<game::popNet>();
    EXPECT_EQ(e.time().time_scale, 0);
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    o.set_active(false);
    EXPECT_EQ(e.time().time_scale, 1);
    EXPECT_EQ(engine::AudioListener::volume(), 1);
}

// Three pictures a second each, the fourth object only with the third, round and round.
TEST_F(Effects, ThreePicturesTakeTurns) {
    GameObject* go[4];
    for (auto*& g : go) {
        g = &object();
        g->add_component<engine::SpriteRenderer>("star");
    }
    auto& t = object().add_component<game::TreeEffectForThree>();
    t.Go1 = go[0];
    t.Go2 = go[1];
    t.Go3 = go[2];
    t.Go4 = go[3];
    auto shown = [&] {
        std::string s;
        for (int i = 0; i < 3; ++i)
            s += go[i]->get_component<engine::SpriteRenderer>()->color.a == 1 ? '1' + i : '-';
        return s + (go[3]->active_self() ? "+" : "");
    };
    e.frame(kFrame);
    for (const char* want : {"1--", "-2-", "--3+", "1--", "-2-"}) {
        EXPECT_EQ(shown(), want);
        run(1.0);
    }
}

// The eye stays open 0.4 to 0.6 s and shut 1 to 2 s; the blinker flickers until stopped,
// then stays opaque.
TEST_F(Effects, BlinkingKeepsItsRandomWaitsInRange) {
    GameObject& eye = object();
    auto& r = eye.add_component<engine::SpriteRenderer>("star");
    eye.add_component<game::Eye_Blinking>();
    const double dt = 0.01;
    bool was = r.enabled();
    double since = 0;
    int changes = 0;
    for (int i = 0; i < 2000; ++i) {
        e.frame(dt);
        since += dt;
        if (r.enabled() == was) continue;
        if (changes++ > 0) {  // the first span started mid-frame
            if (was)
                EXPECT_TRUE(since > 0.39 && since < 0.62) << since;
            else
                EXPECT_TRUE(since > 0.99 && since < 2.02) << since;
        }
        was = r.enabled();
        since = 0;
    }
    EXPECT_GT(changes, 10);

    GameObject& b = object();
    auto& br = b.add_component<engine::SpriteRenderer>("star");
    auto& blink = b.add_component<game::BlinkEffect>();
    std::vector<float> alphas;
    for (int i = 0; i < 300; ++i) {
        e.frame(dt);
        alphas.push_back(br.color.a);
    }
    EXPECT_NE(std::count(alphas.begin(), alphas.end(), 0.0f), 0);
    EXPECT_NE(std::count(alphas.begin(), alphas.end(), 1.0f), 0);
    blink.StopBlinking();
    run(3.0);
    EXPECT_EQ(br.color.a, 1);
}

// Spins and drifts follow the frame duration; the drift follows the object's own up axis.
TEST_F(Effects, SpinAndDriftFollowTheClock) {
    GameObject& s = object();
    auto& z = s.add_component<game::Z>();
    GameObject& d = object({0, 0, 0});
    d.transform().set_euler_angles({0, 0, 90});
    d.add_component<game::Translate>().speed = 2;
    run(0.25);
    EXPECT_NEAR(z.speed, -50, 0.5f);
    EXPECT_NEAR(angle_z(s), -50, 0.5f);
    EXPECT_NEAR(d.transform().position().x, -0.5f, 0.01f);
    EXPECT_NEAR(d.transform().position().y, 0, 0.01f);
}

// Coming on it scales to 0.7 (or from 0.7 back to its size); going off it shrinks to nothing.
TEST_F(Effects, ScaleHelperScalesOnEnableAndVanishesOnDisable) {
    for (int direction : {0, 1}) {
        GameObject& o = object();
        o.set_active(false);
        auto& h = o.add_component<game::TweenScaleHelper>();
        h.direction = direction;
        h.time = 0.5f;
        h.delay = 0.25f;
        o.set_active(true);
        e.frame(kFrame);
        EXPECT_NEAR(o.transform().local_scale().x, direction ? 0.7f : 1.0f, 1e-3f) << direction;
        run(0.8);
        EXPECT_NEAR(o.transform().local_scale().x, direction ? 1.0f : 0.7f, 1e-3f) << direction;
        EXPECT_NEAR(o.transform().local_scale().y, direction ? 1.0f : 0.7f, 1e-3f) << direction;
        o.set_active(false);
        EXPECT_EQ(o.transform().local_scale().x, 0) << direction;
        EXPECT_EQ(o.transform().local_scale().z, 0) << direction;
    }
}

// The list jumps to 14, glides to its first height in a second, then to its second.
TEST_F(Effects, ScrollListGlidesToBothHeights) {
    GameObject& grid = object();
    auto& rect = grid.add_component<engine::RectTransform>();
    rect.anchored_position = {5, -3};
    GameObject& o = object();
    o.set_active(false);
    auto& m = o.add_component<game::Scroll_Item_Move_Verticle>();
    m.Container = &rect;
    m.First_Value = 100;
    m.Second_Value = 40;
    o.set_active(true);
    EXPECT_FLOAT_EQ(rect.anchored_position.y, 14);
    run(1.0 - kFrame);
    EXPECT_NEAR(rect.anchored_position.y, 100, 0.5f);
    run(1.0 + 2 * kFrame);
    EXPECT_NEAR(rect.anchored_position.y, 40, 0.5f);
    EXPECT_FLOAT_EQ(rect.anchored_position.x, 5);
}

// A period of 0 takes the effect's cycle over its simulation speed; each period the object
// is switched off and on again.
TEST_F(Effects, ParticlePeriodRestartsTheEffect) {
    GameObject& o = object();
    auto& ps = o.add_component<engine::ParticleSystem>();
    ps.main.duration = 2;
    ps.main.simulation_speed = 4;
    auto& probe = o.add_component<Probe>();
    auto& pp = o.add_component<game::ParticlePeriod>();
    EXPECT_FLOAT_EQ(pp.PeriodTime, 0.5f);
    int before = probe.enables;
    run(1.6);
    EXPECT_EQ(probe.enables - before, 3);
    EXPECT_TRUE(o.active_self());
}

// The animator runs for two seconds each time; the end event switches an animator off.
TEST_F(Effects, AnimationRunsForTwoSeconds) {
    GameObject& target = object();
    auto& anim = target.add_component<engine::Animator>();
    anim.set_enabled(false);
    GameObject& o = object();
    o.set_active(false);
    o.add_component<game::Anim_Script>().Anim_Obj = &target;
    o.set_active(true);
    EXPECT_TRUE(anim.enabled());
    run(1.9);
    EXPECT_TRUE(anim.enabled());
    run(0.2);
    EXPECT_FALSE(anim.enabled());
}

// Held on its layer every frame; the helper move arrives and calls back by name.
TEST_F(Effects, SortingHoldAndMoveHelper) {
    GameObject& o = object();
    auto& r = o.add_component<engine::SpriteRenderer>("star");
    auto& s = o.add_component<game::SetSortingLayer>();
    s.MySortingLayer = "UI";
    s.MySortingOrderInLayer = 9;
    e.frame(kFrame);
    r.sorting_order = 1;
    e.frame(kFrame);
    EXPECT_EQ(r.sorting_layer, "UI");
    EXPECT_EQ(r.sorting_order, 9);

    GameObject& listener = object();
    auto& probe = listener.add_component<Probe>();
    auto& mover = o.add_component<game::MoveTo>();
    mover.Moveto(&o, 4, -1, 0.5f, 0.25f, 21, "Arrived", &listener);
    run(0.5);
    EXPECT_EQ(probe.arrivals, 0);
    run(0.3);
    EXPECT_NEAR(o.transform().position().x, 4, 1e-3f);
    EXPECT_NEAR(o.transform().position().y, -1, 1e-3f);
    EXPECT_EQ(probe.arrivals, 1);
    mover.Moveto(nullptr, 0, 0, 1, 0, 21, "", nullptr);  // nothing to move: nothing happens
}

// The backdrop slides by the vehicle's speed over scrollSpeed each second, and stops when the
// drive is over.
TEST_F(Effects, BackdropScrollsWithTheVehicleUntilTheDriveEnds) {
    GameObject& car = object();
    car.set_tag("Car");
    auto& cc = car.add_component<CarController>();
    cc.set_enabled(false);  // no body to drive: its speed is set here
    cc.speed = 2;
    object().add_component<SmoothFollow2D>();
    SmoothFollow2D::isGameOver = false;
    GameObject& back = object();
    auto& r = back.add_component<engine::SpriteRenderer>("road");
    auto& st = back.add_component<game::ScrollTexture>();
    run(0.5);
    EXPECT_FLOAT_EQ(st.CheckSpeed, 2);
    EXPECT_NEAR(r.texture_offset.x, 2.0f, 1e-3f);  // 0.5 s x 2 / 0.5
    EXPECT_EQ(r.texture_offset.y, 0);
    cc.speed = -1;  // reversing scrolls back
    run(0.25);
    EXPECT_NEAR(r.texture_offset.x, 1.5f, 1e-3f);
    SmoothFollow2D::isGameOver = true;
    cc.speed = 5;
    run(1.0);
    EXPECT_NEAR(r.texture_offset.x, 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(st.CheckSpeed, -1);
    SmoothFollow2D::isGameOver = false;
}

}  // namespace
