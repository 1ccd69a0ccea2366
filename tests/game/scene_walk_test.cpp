// Walks every registered scene as a small child meets it: each pointer target big enough,
// apart from the others and clear of the screen's edges, every text big enough to read, and
// the back key leaving the scene (or opening a pop-up). New scenes are walked as soon as they
// register, so the sizes in game/scenes/kit/access_rules.h stay true as the game grows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/services/fake_services.h"
#include "engine/services/services.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toolkit_button.h"
#include "game/scenes/kit/access_rules.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/session/fresh_start.h"
#include "tests/game/finger.h"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace rules = game::kit::rules;

// Scenes that break a rule below today and wait for their fixes: the walk still runs them,
// and these lists are meant to shrink to empty, never to grow.
const std::set<std::string> kTargetsPendingFixes = {
    // being rebuilt elsewhere now
    "ClawMachineSelection",
    "Effects_Showcase",
    "Finger_Spinner",
    "Machine2",
    "Machine3",
    "Machine4",
    "Machine5",
    "Wallet_Showcase",
    // first start: the gift boxes count under the privacy veil that covers them
    "0_0_Main_Scene",
    // pieces smaller than a finger or closer than 0.25 to their neighbours
    "1_Fries_Making",
    "3_Meat_Mixing_Spoon",
    "4_Petty_Making",
    // the toolkit "next" button hangs over the right edge
    "Final_Scene",
    // the padlocks and the coin buttons of locked levels are small and touch each other
    "Level_Selection",
    // the invisible button at the screen's edge
    "Order_Scene",
    // the party buttons are 98 high and 7 apart
    "SelectionScene",
};
const std::set<std::string> kBackKeyPendingFixes = {
    // the truck's loading screen leads on by itself; the back key does nothing there yet
    "MainScene",
};

// Scenes whose targets travel across the screen by design (the balloons rise through the sky
// and pass each other; the toy street scrolls under the finger): their targets must still be
// big enough, but where they stand at one moment says nothing about spacing or edges.
const std::set<std::string> kTargetsInMotion = {"LoadingScene", "ShopScene"};

bool about_placement(const std::string& problem) {
    return problem.find(" apart ") != std::string::npos ||
           problem.find("from the screen's edge") != std::string::npos;
}

// How long a scene runs before it is looked at: buttons that pop in on arrival are in place.
constexpr double kSettle = 1.5;

struct Box {
    std::string name;
    Vec2 min, max;
    bool world = false;  // in world units of a half-height-5 camera; else canvas units
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
};

// The gap between two boxes along the axis where they are furthest apart (negative when they
// overlap).
float gap(const Box& a, const Box& b) {
    float gx = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
    float gy = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
    return std::max(gx, gy);
}

struct View {
    Vec2 min, max;
    bool world = false;
};

// A scene started in an engine of its own, on the virtual clock, with fresh statics and the
// recording fakes for adverts and device services.
struct Walk {
    engine::Engine e;
    game_test::Finger finger{e};

    explicit Walk(const std::string& scene) {
        engine::Services::install_fakes();
        game::start_statics_fresh();
        engine::Screen::set_size(1280, 720);
        for (const auto& [name, fn] : game::SceneRegistry::all())
            e.register_scene(name, fn);
        e.start(scene);
        finger.run(kSettle);
    }

    // The world view in units of a half-height-5 camera, so one rule fits every zoom.
    float world_scale() const {
        engine::Camera* cam = engine::Camera::main();
        return cam && cam->orthographic_size > 0 ? 5 / cam->orthographic_size : 1;
    }
    View world_view() const {
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return {{0, 0}, {0, 0}, true};
        Vec2 c = cam->transform().position().xy();
        Vec2 half{cam->world_width() / 2, cam->world_height() / 2};
        float k = world_scale();
        return {(c - half) * k, (c + half) * k, true};
    }

    // What a finger can press now: the usable UI controls and the world objects pressed
    // through their collider (toolkit buttons and the kinematic pieces that are dragged).
    std::vector<Box> targets() {
        std::vector<Box> out;
        e.for_each_object([&](GameObject& o) {
            if (!o.active_in_hierarchy()) return true;
            for (auto& c : o.components()) {
                if (auto* sel = dynamic_cast<engine::Selectable*>(c.get()); sel && sel->usable()) {
                    if (auto* rt = o.get_component<engine::RectTransform>()) {
                        engine::Rect r = rt->screen_rect();
                        out.push_back({o.name(), {r.x, r.y}, {r.x + r.width, r.y + r.height}});
                    }
                    break;
                }
                auto* col = dynamic_cast<engine::Collider2D*>(c.get());
                if (!col || !col->is_active_and_enabled()) continue;
                bool button = o.get_component<engine::ToolkitButton>() != nullptr;
                engine::Rigidbody2D* rb = col->attached_rigidbody();
                bool piece = !col->is_trigger() && rb && rb->is_kinematic();
                Vec2 lo, hi;
                if ((button || piece) && col->bounds(lo, hi)) {
                    float k = world_scale();
                    out.push_back({o.name(), lo * k, hi * k, true});
                    break;
                }
            }
            return true;
        });
        return out;
    }
};

bool outside(const Box& b, const View& v) {
    return b.max.x <= v.min.x || b.min.x >= v.max.x || b.max.y <= v.min.y || b.min.y >= v.max.y;
}

// One line per target that breaks a rule, naming it.
std::vector<std::string> target_problems(Walk& w) {
    std::vector<std::string> out;
    View screen{{0, 0}, {1280, 720}, false};
    View world = w.world_view();
    std::vector<Box> all = w.targets();
    std::vector<Box> seen;
    for (const Box& b : all) {
        const View& v = b.world ? world : screen;
        if (outside(b, v)) continue;  // waiting off the screen until a step brings it in
        seen.push_back(b);
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Box& b = seen[i];
        const View& v = b.world ? world : screen;
        float min_side = b.world ? rules::kMinTargetWorld : rules::kMinTargetCanvas;
        float edge = b.world ? rules::kEdgeWorld : rules::kEdgeCanvas;
        float min_gap = b.world ? rules::kMinGapWorld : rules::kMinGapCanvas;
        const char* unit = b.world ? " world units" : " canvas units";
        // A little slack for sizes computed through scales and rounding.
        const float slack = b.world ? 0.01f : 0.5f;
        if (b.width() + slack < min_side || b.height() + slack < min_side)
            out.push_back(b.name + " is " + std::to_string(b.width()) + " x " +
                          std::to_string(b.height()) + unit + " (at least " +
                          std::to_string(min_side) + ")");
        float to_edge =
            std::min({b.min.x - v.min.x, v.max.x - b.max.x, b.min.y - v.min.y, v.max.y - b.max.y});
        if (to_edge + slack < edge)
            out.push_back(b.name + " is " + std::to_string(to_edge) + unit +
                          " from the screen's edge (at least " + std::to_string(edge) + ")");
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            const Box& o = seen[j];
            if (o.world != b.world) continue;
            float g = gap(b, o);
            if (g + slack < min_gap)
                out.push_back(b.name + " and " + o.name + " are " + std::to_string(g) + unit +
                              " apart (at least " + std::to_string(min_gap) + ")");
        }
    }
    return out;
}

std::vector<std::string> text_problems(Walk& w) {
    std::vector<std::string> out;
    float k = w.world_scale();
    w.e.for_each_object([&](GameObject& o) {
        if (!o.active_in_hierarchy()) return true;
        if (auto* t = o.get_component<engine::Text>();
            t && !t->text.empty() && t->font_size < rules::kMinTextCanvas)
            out.push_back(o.name() + " \"" + t->text + "\" is " + std::to_string(t->font_size) +
                          " canvas units high (at least " + std::to_string(rules::kMinTextCanvas) +
                          ")");
        if (auto* m = o.get_component<engine::TextMesh>(); m && m->has_content()) {
            float size = m->character_size * std::fabs(o.transform().lossy_scale().y) * k;
            if (size + 0.005f < rules::kMinTextWorld)
                out.push_back(o.name() + " \"" + m->text() + "\" is " + std::to_string(size) +
                              " world units high (at least " +
                              std::to_string(rules::kMinTextWorld) + ")");
        }
        return true;
    });
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines)
        s += "\n    " + l;
    return s;
}

TEST(SceneWalk, EveryPointerTargetIsBigApartAndClearOfTheEdges) {
    for (const auto& [name, fn] : game::SceneRegistry::all()) {
        Walk w(name);
        std::vector<std::string> problems = target_problems(w);
        if (kTargetsInMotion.count(name)) std::erase_if(problems, about_placement);
        std::vector<std::string> texts = text_problems(w);
        problems.insert(problems.end(), texts.begin(), texts.end());
        if (kTargetsPendingFixes.count(name)) {
            EXPECT_FALSE(problems.empty())
                << "scene \"" << name << "\" keeps the rules now: take it off the pending list";
            continue;
        }
        EXPECT_TRUE(problems.empty()) << "scene \"" << name << "\":" << joined(problems);
    }
}

// The names of the objects shown now.
std::set<std::string> shown(engine::Engine& e) {
    std::set<std::string> out;
    e.for_each_object([&](GameObject& o) {
        if (o.active_in_hierarchy()) out.insert(o.name());
        return true;
    });
    return out;
}

bool looks_like_popup(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word : {"pop", "panel", "exit", "quit", "pause", "dialog"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

TEST(SceneWalk, TheBackKeyLeavesEverySceneOrOpensAPopUp) {
    for (const auto& [name, fn] : game::SceneRegistry::all()) {
        Walk w(name);
        std::string before_scene = w.e.active_scene().name();
        std::set<std::string> before = shown(w.e);
        engine::Input::push(engine::InputEvent::key_down(engine::Key::escape));
        w.e.frame(game_test::kFrame);
        engine::Input::push(engine::InputEvent::key_up(engine::Key::escape));
        w.finger.run(2.5);
        bool left = w.e.active_scene().name() != before_scene;
        std::vector<std::string> opened;
        for (const std::string& n : shown(w.e))
            if (!before.count(n) && looks_like_popup(n)) opened.push_back(n);
        if (kBackKeyPendingFixes.count(name)) {
            EXPECT_FALSE(left || !opened.empty())
                << "scene \"" << name << "\" has its back key now: take it off the pending list";
            continue;
        }
        EXPECT_TRUE(left || !opened.empty())
            << "scene \"" << name << "\": the back key neither left it nor opened a pop-up";
    }
}

}  // namespace
