// The patty shaping and frying stations, played through their real scenes and the real
// pointer path where the player's hand matters, and on small rigs where only a script does.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/toolkit_button.h"
#include "game/kitchen/patty/Oil_Bottle_Coll.h"
#include "game/kitchen/patty/Plate_Petty_Coll.h"
#include "game/kitchen/patty/Ready_Dough_Plate_Coll.h"
#include "game/kitchen/patty/Trey_Petty_Btn.h"
#include "game/kitchen/station_steps.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/session/fresh_start.h"
#include "tests/game/finger.h"

using namespace engine;
using namespace game;

namespace {

using game_test::kFrame;

// A fresh run: the engine brings a new session, and the stations' counts start fresh.
struct Stations : game_test::StationTest {
    Stations() {
        start_statics_fresh();
        for (const char* name : {"4_Petty_Making", "5_Petty_Frying"})
            e.register_scene(name, SceneRegistry::all().at(name));
    }
    void open(const char* scene) {
        e.start(scene);
        run(0.1);
    }
    static int order(GameObject& o) { return o.get_component<SpriteRenderer>()->sorting_order; }
};

// Let go away from its drop zone, a ball or a raw patty goes back where it was, with the
// resting size and drawing order it had before it was picked up.
TEST_F(Stations, PiecesDroppedOffTargetGoBackAsTheyWere) {
    struct Case {
        const char* scene;
        const char* piece;
        Vec2 drop;
        int held_order, rest_order;
        Vec3 rest_scale;
    };
    const Case cases[] = {
        {"4_Petty_Making", "Dough_1", {-2, 2.5f}, 16, 10, {0.9f, 0.8f, 0}},
        {"5_Petty_Frying", "Petty_1", {-2, 3.5f}, 31, 10, {0.7f, 0.7f, 1}},
    };
    for (const Case& c : cases) {
        open(c.scene);
        GameObject& p = obj(c.piece);
        station::set_box(&p, true);  // the frying patty waits for oil otherwise
        Vec3 home = p.transform().position();

        Vec2 from = home.xy();
        Input::push(InputEvent::down(px(from)));
        e.frame(kFrame);
        Input::push(InputEvent::move(px(from + Vec2{0.5f, 0.5f})));
        e.frame(kFrame);
        EXPECT_EQ(order(p), c.held_order) << c.piece;
        Input::push(InputEvent::up(px(from + Vec2{0.5f, 0.5f})));
        e.frame(kFrame);

        drag(p, c.drop);
        run(0.1);
        EXPECT_EQ(p.transform().position(), home) << c.piece;
        EXPECT_EQ(order(p), c.rest_order) << c.piece;
        Vec3 s = p.transform().local_scale();
        EXPECT_NEAR(s.x, c.rest_scale.x, 1e-4f) << c.piece;
        EXPECT_NEAR(s.y, c.rest_scale.y, 1e-4f) << c.piece;
        EXPECT_TRUE(station::box_on(&p)) << c.piece << " can be picked up again";
    }
}

// The pan closes while a patty fries in it: a second raw patty brought over goes back.
TEST_F(Stations, OnePattyInThePanAtATime) {
    open("5_Petty_Frying");
    GameObject& first = obj("Petty_1");
    GameObject& second = obj("Petty_2");
    station::set_box(&first, true);
    station::set_box(&second, true);
    Vec3 home = second.transform().position();
    GameObject& zone = obj("Stove_Coll");
    Vec2 pan = zone.transform().position().xy();

    drag(first, pan);
    run(0.2);
    EXPECT_TRUE(obj("Pan_Petty_1").active_self());
    EXPECT_FALSE(zone.active_self());

    drag(second, pan);
    run(1.5);
    EXPECT_FALSE(obj("Pan_Petty_2").active_self());
    EXPECT_EQ(second.transform().position(), home);
    EXPECT_TRUE(station::box_on(&second));
}

// A rig of three fried patties (each shown only when it is fried) and the plate: the bottle hops
// back, switched on with its hint and the pan open, after the first and second plated patty, but
// not after the third.
TEST_F(Stations, OilBottleReturnsAfterTheFirstAndSecondPattyOnly) {
    std::array<Plate_Petty_Coll*, 3> patties{};
    GameObject *bottle = nullptr, *hint = nullptr, *pan = nullptr;
    Collider2D* plate = nullptr;
    e.register_scene("Rig", [&](Scene& s) {
        bottle = &s.create("Oil_Bottle");
        bottle->add_component<BoxCollider2D>();
        hint = &s.create("Hint");
        pan = &s.create("Pan");
        plate = &s.create("Plate").add_component<BoxCollider2D>();
        for (std::size_t i = 0; i < 3; ++i) {
            auto& p = s.create("Fried_" + std::to_string(i)).add_component<Plate_Petty_Coll>();
            p._Game_Object = p.name();
            p._Col_Game_Object = "Plate";
            p.Oil_Bottle = bottle;
            p.Oil_Bottle_Indi = hint;
            p.Stove_Coll = pan;
            p.game_object().set_active(i == 0);  // shown when its patty reaches the pan
            patties[i] = &p;
        }
    });
    e.start("Rig");
    const bool comes_back[] = {true, true, false};
    for (std::size_t i = 0; i < 3; ++i) {
        // Poured and frying: the bottle is away.
        station::set_box(bottle, false);
        hint->set_active(false);
        pan->set_active(false);
        patties[i]->game_object().set_active(true);
        e.frame(kFrame);
        patties[i]->on_trigger_enter_2d(*plate);
        run(2.5);
        EXPECT_EQ(station::box_on(bottle), comes_back[i]) << "patty " << i + 1;
        EXPECT_EQ(hint->active_self(), comes_back[i]) << "patty " << i + 1;
        EXPECT_EQ(pan->active_self(), comes_back[i]) << "patty " << i + 1;
        if (comes_back[i]) {
            EXPECT_NEAR(bottle->transform().local_scale().x, 0.9f, 1e-3f);
        }
    }
    EXPECT_EQ(Plate_Petty_Coll::count, 0);
    // A drop on anything but the plate changes nothing.
    Collider2D& floor = e.create_object("Floor").add_component<BoxCollider2D>();
    station::set_box(bottle, false);
    patties[0]->on_trigger_enter_2d(floor);
    run(2.5);
    EXPECT_FALSE(station::box_on(bottle));
    EXPECT_EQ(Plate_Petty_Coll::count, 0);
}

// Presses are counted after their short wait, so quick presses that overlap all count; the
// third finishes the patty, which locks the raw one against a fourth.
TEST_F(Stations, PressesDuringAnEarlierWaitStillCount) {
    struct Case {
        const char* what;
        double gap;     // seconds between presses
        float final_y;  // y scale once the shrinks have run; NAN: not checked
    };
    const Case cases[] = {
        {"same frame", 0, NAN}, {"one frame apart", kFrame, NAN}, {"well apart", 0.7, 0.85f}};
    for (const Case& c : cases) {
        Trey_Petty_Btn* press = nullptr;
        GameObject* ready = nullptr;
        e.register_scene("Press", [&](Scene& s) {
            GameObject& raw = s.create("Raw");
            raw.add_component<SpriteRenderer>("raw_patty");
            raw.add_component<BoxCollider2D>();
            auto& button = raw.add_component<ToolkitButton>();
            button.target = &raw;
            button.press_message = "Petty_btnn";
            press = &raw.add_component<Trey_Petty_Btn>();
            ready = &s.create("Ready");
            ready->set_active(false);
            press->Ready_Petty = ready;
        });
        e.start("Press");
        auto* button = press->game_object().get_component<ToolkitButton>();
        for (int i = 0; i < 3; ++i) {
            button->press();
            button->release();
            run(c.gap);
        }
        run(0.2);
        EXPECT_EQ(press->count, 3) << c.what;
        EXPECT_TRUE(ready->active_self()) << c.what;
        EXPECT_FALSE(button->enabled()) << c.what;
        EXPECT_FALSE(station::box_on(&press->game_object())) << c.what;
        button->press();
        run(1);
        EXPECT_EQ(press->count, 3) << c.what << ": no fourth press";
        if (!std::isnan(c.final_y)) {
            EXPECT_NEAR(press->transform().local_scale().y, c.final_y, 1e-3f) << c.what;
        }
    }
}

// Each visit starts its counts from nothing, whatever the last visit left.
TEST_F(Stations, EnteringAStationStartsItsCountsAgain) {
    Ready_Dough_Plate_Coll::count = 2;
    open("4_Petty_Making");
    EXPECT_EQ(Ready_Dough_Plate_Coll::count, 0);
    Ready_Dough_Plate_Coll::count = 1;
    e.load_scene("4_Petty_Making");
    run(0.1);
    EXPECT_EQ(Ready_Dough_Plate_Coll::count, 0);

    Plate_Petty_Coll::count = 2;
    Oil_Bottle_Coll::count = 1;
    e.load_scene("5_Petty_Frying");
    run(0.1);
    EXPECT_EQ(Plate_Petty_Coll::count, 0);
    EXPECT_EQ(Oil_Bottle_Coll::count, 0);
}

}  // namespace
