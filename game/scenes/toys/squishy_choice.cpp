// The squishy ball's choice scene "SquishyBall_Choice": three squishy balls wait on the rug;
// the child drags one onto the roller cart, the cart drives off with it, and the playroom
// opens with that ball. A hand shows the way from a ball to the cart.
#include <array>
#include <string>

#include "engine/tween/fluent.h"
#include "game/interaction/Drag1.h"
#include "game/interaction/dragcontainerScript.h"
#include "game/play/squishy/MoveTween.h"
#include "game/play/squishy/SquishSquash.h"
#include "game/play/squishy/SquishyballScript.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"

namespace game {
namespace {

using namespace engine;

// The balls on the rug, numbered from 1 by their place here.
struct Ball {
    Vec3 at;
};
const std::array<Ball, 3> kBalls = {{{{-6.0f, 0.4f, 0}}, {{-3.4f, -1.4f, 0}}, {{-0.8f, 0.4f, 0}}}};
constexpr float kBallScale = 1.45f;   // the drawing is 1.2 units across
constexpr Vec2 kBallBox{1.2f, 1.2f};  // before the scale: 1.74 units to touch
constexpr int kBallOrder = 10;

// The roller cart and the box around it that takes a dropped ball.
constexpr Vec3 kRollerAt{4.6f, -2.4f, 0};
constexpr Vec3 kCupAt{4.6f, -1.55f, 0};       // where a taken ball sits, in the cart's cup
constexpr Vec3 kRollerGone{13.5f, -2.4f, 0};  // off the right edge

GameObject& ball(Scene& s, int n, const Ball& b) {
    GameObject& o = kit::piece(s, {.name = "Squishy_" + std::to_string(n),
                                   .sprite = "squishy_ball_" + std::to_string(n),
                                   .at = b.at,
                                   .box = kBallBox,
                                   .scale = {kBallScale, kBallScale, 1},
                                   .order = kBallOrder});
    o.set_tag(SquishyballScript::kBallTag);
    o.add_component<Drag1>();
    auto& box = o.add_component<dragcontainerScript>();
    box.gx = kRollerAt.x - 1.9f;
    box.lx = kRollerAt.x + 1.9f;
    box.gy = kRollerAt.y - 1.0f;
    box.ly = kRollerAt.y + 1.9f;
    box.pos = kCupAt;
    o.add_component<SquishSquash>();
    return o;
}

void build_squishy_choice(Scene& s) {
    kit::camera(s, {.background = {1, 0.91f, 0.95f, 1}});
    kit::background(s, {.sprite = "squishy_room"});

    GameObject& roller =
        kit::sprite(s, {.name = "roller", .sprite = "squishy_roller", .at = kRollerAt, .order = 5});
    auto& drive = roller.add_component<MoveTween>();
    drive.to = kRollerGone;
    drive.time = 1.0f;
    drive.ease = Ease::InBack;
    drive.set_enabled(false);

    GameObject& chooser = s.create("squishyball");
    chooser.add_component<SquishyballScript>().roller = &roller;
    for (std::size_t i = 0; i < kBalls.size(); ++i)
        ball(s, static_cast<int>(i) + 1, kBalls[i]);

    // The hand slides from the first ball to the cart, again and again, until a ball is on.
    GameObject& hand = kit::hint(
        s,
        {.name = "Hand", .at = kBalls[0].at + Vec3{0.3f, -0.5f, 0}, .bob = false, .shown = true});
    tween::move(hand, kCupAt + Vec3{0.3f, -0.5f, 0}, 1.8f)
        .ease(Ease::InOutSine)
        .loops(-1, LoopType::Restart);
    kit::sound(s, {.name = "Vo_Put_A_Ball_On_The_Cart", .clip = "Vo_Put_A_Ball_On_The_Cart"})
        .play_on_awake = true;
    kit::sound(s, {.name = "SquishSnd", .clip = "Squish"});

    Transform& ui = kit::canvas(s).transform();
    kit::way_back(s, ui, "Home_Btn", "Mini_Games");
}

}  // namespace
}  // namespace game

SNACK_SCENE("SquishyBall_Choice", game::build_squishy_choice);
