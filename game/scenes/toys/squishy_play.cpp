// The squishy ball's playroom "SquishyBall_Play": the ball chosen on the roller sits big on
// its cushion to be squashed; the spin button brings out a spinning ball of the same kind and
// puts it away again.
#include <string>

#include "engine/physics/collider2d.h"
#include "engine/tween/ui_tweens.h"
#include "game/play/squishy/SquishSquash.h"
#include "game/play/squishy/playingsquishy.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"

namespace game {
namespace {

using namespace engine;

// Sets up a room with no ball in it yet: the builder makes the cushion, two empty marker objects
// and the interface, and stores one ball template per kind in Resources. The playingsquishy
// component gets the markers as pointers, and the templates sit under paths that it names itself.
// The spin button calls it by method name, while a separate listener on the same button hides the
// hint hand.
constexpr Vec3 kChosenAt{-3.6f, 0.2f, 0};
constexpr Vec3 kSpinSpotAt{2.4f, 0.6f, 0};

// The spinning balls, one kind per ball of the choice scene.
void register_spinning_balls() {
    // Resources outlives a single build of the scene, so this flag keeps a second visit from
    // adding the same paths again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (int n = 1; n <= playingsquishy::kKinds; ++n) {
        const std::string path = playingsquishy::template_for(n);
        // The template runs after the loop has moved on, so it captures n by value; captured by
        // reference, n would be dangling. The number must match the choice scene's: kind 2 is
        // drawn with squishy_ball_2, the picture of the second ball on the rug.
        Resources::add(path, {"SquishyBall_" + std::to_string(n), [n](Scene& s) -> GameObject& {
                                  GameObject& b =
                                      kit::sprite(s, {.name = "SquishyBall_" + std::to_string(n),
                                                      .sprite = "squishy_ball_" + std::to_string(n),
                                                      .box = {1.1f, 1.1f},
                                                      .order = 12});
                                  b.add_component<SquishSquash>();
                                  return b;
                              }});
    }
}

void build_squishy_play(Scene& s) {
    register_spinning_balls();
    kit::camera(s, {.background = {1, 0.91f, 0.95f, 1}});
    kit::background(s, {.sprite = "squishy_room"});
    // Centred at y = 0.2 - 1.45 = -1.25, below the chosen ball's spot.
    kit::sprite(s, {.name = "Cushion",
                    .sprite = "squishy_cushion",
                    .at = kChosenAt + Vec3{0, -1.45f, 0},
                    .scale = {1.3f, 1.3f, 1},
                    .order = 4});
    GameObject& chosen_spot = s.create("ChosenSpot");
    chosen_spot.transform().set_position(kChosenAt);
    GameObject& spin_spot = s.create("SpinSpot");
    spin_spot.transform().set_position(kSpinSpotAt);

    GameObject& player_obj = s.create("playingsquishy");
    auto& player = player_obj.add_component<playingsquishy>();
    player.ChosenSpot = &chosen_spot;
    player.SpinSpot = &spin_spot;
    kit::sound(s, {.name = "SquishSnd", .clip = "Squish"});

    Transform& ui = kit::canvas(s).transform();
    GameObject& spin = kit::button(s, ui,
                                   {.name = "SquishyBtn",
                                    .sprite = "button_spin_ball",
                                    .anchor = {1, 0},
                                    .at = {-170, 150},
                                    .size = {190, 190},
                                    .target = &player_obj,
                                    .call = "squishyfuc"});
    // The hand points at the spin button until the first press.
    GameObject& hand = kit::image(s, ui,
                                  {.name = "Hand",
                                   .sprite = "hint_hand",
                                   .anchor = {1, 0},
                                   .at = {-330, 120},
                                   .size = {110, 110}});
    // The hand slides over the button's edge: with centred pivots its right side reaches -300 + 55
    // = -245, past the button's left side at -170 - 95 = -265. Taking no touches, it can't block a
    // press there.
    kit::part<Image>(hand).raycast_target = false;
    tween::anchor_pos(kit::part<RectTransform>(hand), {-300, 120}, 0.45f)
        .ease(Ease::InOutSine)
        .loops(-1, LoopType::Yoyo);
    // The listener runs long after this function has returned, so it keeps its own copy of the Ref
    // and tests it before use. Later presses just switch off a hand that is already off.
    Ref<GameObject> pointing = &hand;
    kit::part<Button>(spin).add_listener([pointing] {
        if (pointing) pointing->set_active(false);
    });
    kit::sound(s, {.name = "Vo_Tap_To_Spin_A_Ball", .clip = "Vo_Tap_To_Spin_A_Ball"})
        .play_on_awake = true;

    kit::way_back(s, ui, "Home_Btn", "Mini_Games");
}

}  // namespace
}  // namespace game

SNACK_SCENE("SquishyBall_Play", game::build_squishy_play);
