#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/services/fake_services.h"
#include "engine/services/services.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toolkit_button.h"
#include "game/kitchen/meat/Bottle_Coll.h"
#include "game/kitchen/meat/Meat_Collider.h"
#include "game/kitchen/meat/Meat_Mixing_Burger_Main.h"
#include "game/kitchen/meat/Meat_Mixing_Spoon_Main.h"
#include "game/kitchen/meat/rotation_Drag.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/fresh_start.h"

using namespace engine;
using namespace game;

namespace {

constexpr double kFrame = 1.0 / 60;

void run(Engine& e, double seconds) {
    for (double t = 0; t < seconds; t += kFrame)
        e.frame(kFrame);
}

// A trigger zone with no body, as the scenes place them.
GameObject& zone(Scene& s, const char* name, Vec3 at) {
    GameObject& o = s.create(name);
    o.transform().set_position(at);
    auto& box = o.add_component<BoxCollider2D>();
    box.set_size({1, 1});
    box.set_is_trigger(true);
    return o;
}

// A piece carried by the finger: a kinematic body and a box.
GameObject& piece(Scene& s, const char* name, Vec3 at) {
    GameObject& o = s.create(name);
    o.transform().set_position(at);
    o.add_component<BoxCollider2D>().set_size({0.5f, 0.5f});
    o.add_component<Rigidbody2D>().set_body_type(RigidbodyType2D::kinematic);
    return o;
}

// The machine scene in miniature: both machines, three meat pieces, the jug, both lids,
// the push button with its bar and the Next button.
struct MeatMachineScene : ::testing::Test {
    Engine e;
    FakeServices& fakes = Services::install_fakes();
    Meat_Mixing_Burger_Main* main = nullptr;
    std::vector<GameObject*> meat;
    GameObject* grinding = nullptr;

    explicit MeatMachineScene(int machine = 1) {
        start_statics_fresh();  // the piece count starts from nothing
        start(machine);
    }
    void start(int machine) {
        GameManager1::Instance()._G_Machine = machine;
        e.register_scene("2_Meat_Mixing", [this](Scene& s) { build(s); });
        e.start("2_Meat_Mixing");
        e.frame(kFrame);
    }
    void build(Scene& s) {
        meat.clear();
        auto& m = s.create("Main").add_component<Meat_Mixing_Burger_Main>();
        m.Machine_Btn = &s.create("Machine_Btn");
        m.Machine_Handle = &s.create("Machine_Handle");
        zone(s, "jug_coll", {0, 0, 0});
        for (int i = 0; i < 3; ++i) {
            GameObject& p = piece(s, "Meat", {3.0f + static_cast<float>(i), 0, 0});
            p.set_tag("meat");
            p.add_component<Meat_Collider>();
            meat.push_back(&p);
        }
        for (auto* lid : {&m.Cap_Open, &m.Btn_Machine_Cap_Open}) {
            GameObject& o = s.create("Lid");
            o.add_component<BoxCollider2D>().set_enabled(false);
            o.add_component<ToolkitButton>().set_enabled(false);
            *lid = &o;
        }
        GameObject& bar = s.create("Bar");
        m.LoadingBar = &bar.add_component<Image>();
        m.LoadingBar->set_fill_amount(0);
        m.LoadingTime = 0.5f;
        m.Loading_Bar_for_Btn_Machine = &bar;
        GameObject& red = s.create("Machine_Btn_Red");
        red.add_component<ToolkitButton>();
        m.Machine_Btn_Red = &red;
        grinding = &s.create("Grinding_Sound");
        m.Grinding_Sound = grinding;
        m.Next_Btn = &s.create("Next").add_component<RectTransform>().game_object();
        main = &m;
    }
    float fill() const { return main->LoadingBar->fill_amount(); }
    float next_x() const {
        return main->Next_Btn->get_component<RectTransform>()->anchored_position.x;
    }
    bool lid_on(GameObject* lid) const {
        return lid->get_component<BoxCollider2D>()->enabled() &&
               lid->get_component<ToolkitButton>()->enabled();
    }
    void drop(int i) {
        meat[static_cast<std::size_t>(i)]->transform().set_position({0, 0, 0});
        run(e, 0.2);
    }
};

// Anything but the button machine, including 0 when the choice was skipped, is the crank.
TEST(MeatMachineChoice, OnlyOneIsTheButtonMachine) {
    const struct {
        int stored;
        int expected;
    } cases[] = {{1, 1}, {2, 2}, {0, 2}, {3, 2}, {-1, 2}};
    for (const auto& c : cases) {
        Engine e;
        GameObject* btn = nullptr;
        GameObject* handle = nullptr;
        e.register_scene("M", [&](Scene& s) {
            auto& m = s.create("Main").add_component<Meat_Mixing_Burger_Main>();
            m.Machine_Btn = btn = &s.create("Machine_Btn");
            m.Machine_Handle = handle = &s.create("Machine_Handle");
        });
        GameManager1::Instance()._G_Machine = c.stored;
        e.start("M");
        EXPECT_EQ(GameManager1::Instance()._G_Machine, c.expected) << c.stored;
        EXPECT_EQ(btn->active_self(), c.expected == 1) << c.stored;
        EXPECT_EQ(handle->active_self(), c.expected == 2) << c.stored;
    }
}

// The first two pieces only praise; the third opens this machine's lid button (and not the
// other machine's). A piece without the meat tag does not count.
TEST_F(MeatMachineScene, LidButtonOpensExactlyAtTheThirdPiece) {
    meat[2]->set_tag("Untagged");
    drop(0);
    drop(2);
    drop(1);
    run(e, 3);
    EXPECT_EQ(Meat_Collider::meat_count, 2);
    EXPECT_FALSE(lid_on(main->Btn_Machine_Cap_Open.get()));
    meat[2]->set_tag("meat");
    meat[2]->transform().set_position({5, 0, 0});
    run(e, 0.2);
    drop(2);
    EXPECT_EQ(Meat_Collider::meat_count, 3);
    EXPECT_EQ(meat[2]->transform().local_scale().x, 0);
    run(e, 1.5);
    EXPECT_FALSE(lid_on(main->Btn_Machine_Cap_Open.get())) << "opens after the voice line";
    run(e, 0.6);
    EXPECT_TRUE(lid_on(main->Btn_Machine_Cap_Open.get()));
    EXPECT_FALSE(lid_on(main->Cap_Open.get()));
}

// Letting go early stops the grinding and the buzz; the bar keeps its fill and goes on from
// there at the next press.
TEST_F(MeatMachineScene, EarlyReleaseKeepsTheFill) {
    main->Btn_Machine_Down();
    run(e, 1.1);
    EXPECT_TRUE(grinding->active_self());
    EXPECT_TRUE(fakes.vibration.repeating());
    main->Btn_Machine_Up();
    run(e, 0.5);
    float kept = fill();
    EXPECT_NEAR(kept, 0.55f, 0.06f);
    EXPECT_FALSE(grinding->active_self());
    EXPECT_FALSE(fakes.vibration.repeating());
    run(e, 1);
    EXPECT_FLOAT_EQ(fill(), kept);
    main->Btn_Machine_Down();
    run(e, 0.6);
    EXPECT_NEAR(fill(), kept + 0.25f, 0.06f);
    EXPECT_FALSE(main->completed());
}

// Held past a full bar, the machine completes once: the Next button slides in once and the
// push button is switched off.
TEST_F(MeatMachineScene, CompletesOnce) {
    main->Btn_Machine_Down();
    run(e, 2.3);
    ASSERT_TRUE(main->completed());
    EXPECT_FALSE(main->Loading_Bar_for_Btn_Machine->active_self());
    EXPECT_FALSE(main->Machine_Btn_Red->get_component<ToolkitButton>()->enabled());
    run(e, 1);
    EXPECT_FLOAT_EQ(next_x(), -30);
    main->Next_Btn->get_component<RectTransform>()->anchored_position.x = 400;
    run(e, 2);
    EXPECT_FLOAT_EQ(next_x(), 400);
}

// The spoon scene's bottles: two empty ones bring the onion bowl in; a visit left after one
// bottle carries it over, so the next visit's first bottle counts as the second.
struct MeatSpoonScene : ::testing::Test {
    Engine e;
    GameObject* onion = nullptr;
    std::vector<GameObject*> bottles;

    MeatSpoonScene() {
        start_statics_fresh();
        e.register_scene("3_Meat_Mixing_Spoon", [this](Scene& s) { build(s); });
        e.register_scene("Elsewhere", [](Scene&) {});
    }
    void build(Scene& s) {
        bottles.clear();
        auto& m = s.create("Main").add_component<Meat_Mixing_Spoon_Main>();
        onion = &s.create("Onion_Bowl");
        onion->transform().set_position({20, 0, 0});
        m.Onion_Bowl = onion;
        zone(s, "Bowl_Coll", {0, 0, 0});
        for (const char* name : {"Salt", "Pepper"}) {
            GameObject& b = piece(s, name, {4, 0, 0});
            auto& c = b.add_component<Bottle_Coll>();
            c._Game_Object = name;
            c._Col_Game_Object = "Bowl_Coll";
            bottles.push_back(&b);
        }
    }
    void pour(int i) {
        bottles[static_cast<std::size_t>(i)]->transform().set_position({0, 0, 0});
        run(e, 2.8);
    }
};

TEST_F(MeatSpoonScene, CountCarriesOverAVisit) {
    e.start("3_Meat_Mixing_Spoon");
    pour(0);
    EXPECT_EQ(Bottle_Coll::count, 1);
    EXPECT_EQ(onion->transform().position().x, 20);
    e.load_scene("Elsewhere");
    run(e, 0.1);
    e.load_scene("3_Meat_Mixing_Spoon");
    run(e, 0.1);
    EXPECT_EQ(Bottle_Coll::count, 1);
    pour(1);
    EXPECT_EQ(Bottle_Coll::count, 0);
    EXPECT_EQ(onion->transform().position().x, 0) << "the onion bowl came in after one bottle";
}

// A bottle dropped on the wrong zone, or one whose name is not its own, does nothing.
TEST_F(MeatSpoonScene, WrongNamesDoNothing) {
    e.start("3_Meat_Mixing_Spoon");
    bottles[0]->get_component<Bottle_Coll>()->_Col_Game_Object = "Plate";
    bottles[1]->get_component<Bottle_Coll>()->_Game_Object = "Ketchup";
    pour(0);
    pour(1);
    EXPECT_EQ(Bottle_Coll::count, 0);
    EXPECT_EQ(bottles[0]->transform().local_scale().x, 1);
}

// The crank fills the bar only on ticks where the finger turned it; held still it adds
// nothing, and once full it completes once and stops turning.
TEST(MeatCrank, FillsOnlyWhileTurningAndCompletesOnce) {
    Engine e;
    rotation_Drag* crank = nullptr;
    RectTransform* next = nullptr;
    e.register_scene("2_Meat_Mixing", [&](Scene& s) {
        GameObject& cam = s.create("Main Camera");
        cam.set_tag("MainCamera");
        cam.transform().set_position({0, 0, -10});
        cam.add_component<Camera>();
        GameObject& h = s.create("Handle_Rotate");
        h.add_component<BoxCollider2D>().set_size({3, 3});
        crank = &h.add_component<rotation_Drag>();
        crank->LoadingTime = 1;
        crank->LoadingBar = &s.create("Bar").add_component<Image>();
        crank->LoadingBar->set_fill_amount(0);
        next = &s.create("Next").add_component<RectTransform>();
        crank->Next_Btn = &next->game_object();
    });
    e.start("2_Meat_Mixing");
    auto px = [](float a) {
        Vec3 w{std::cos(a), std::sin(a), 0};
        return Camera::main()->world_to_screen_point(w).xy();
    };
    float a = 0;
    Input::push(InputEvent::down(px(a)));
    e.frame(kFrame);
    auto turn = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            a -= 0.1f;
            Input::push(InputEvent::move(px(a)));
            e.frame(kFrame);
        }
    };
    turn(30);
    float half = crank->LoadingBar->fill_amount();
    EXPECT_NEAR(half, 0.5f, 0.04f);
    run(e, 1);
    EXPECT_FLOAT_EQ(crank->LoadingBar->fill_amount(), half) << "held still";
    turn(40);
    EXPECT_FALSE(crank->enabled());
    run(e, 2);
    EXPECT_FLOAT_EQ(next->anchored_position.x, -30);
    next->anchored_position.x = 400;
    float angle = crank->transform().euler_angles().z;
    turn(20);
    EXPECT_FLOAT_EQ(crank->transform().euler_angles().z, angle);
    run(e, 2);
    EXPECT_FLOAT_EQ(next->anchored_position.x, 400);
}

}  // namespace
