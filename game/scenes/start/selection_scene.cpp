// "SelectionScene", where a won toy round sends the player: a party stage. Every button sets
// off a sound and most a burst of the kitchen's celebrations, so the child can play with them;
// the corners lead home to the hub or on to the toys.
#include <initializer_list>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "game/kitchen/drink/Back_Key_Home.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/menus/LoadScene1.h"
#include "game/shell/sound/UiBgSound_Controll.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using game::kit::part;
namespace kit = game::kit;

struct Call {
    const char* operation;
    std::optional<int> arg = std::nullopt;
};

struct PartyButton {
    const char* name;
    const char* label;
    const char* colour;
    std::initializer_list<Call> calls;
};

// A pill button with a white label; each press runs the calls on target in order.
void party_button(engine::Scene& s, Transform& parent, GameObject& target, const PartyButton& pb,
                  Vec2 at) {
    GameObject& b = kit::button(s, parent,
                                {.name = pb.name,
                                 .sprite = std::string("button_party_") + pb.colour,
                                 .at = at,
                                 .size = {210, 98}});
    for (const Call& c : pb.calls)
        part<engine::Button>(b).bind(target, c.operation, c.arg);
    kit::text(s, b.transform(),
              {.name = std::string(pb.name) + " Label",
               .text = pb.label,
               .at = {0, 4},
               .size = {200, 80},
               .font_size = 34,
               .color = kit::kWhite});
}

constexpr float kRowStep = 230;

void row(engine::Scene& s, Transform& parent, GameObject& target, float y,
         std::initializer_list<PartyButton> buttons, float x = -2 * kRowStep) {
    for (const PartyButton& pb : buttons) {
        party_button(s, parent, target, pb, {x, y});
        x += kRowStep;
    }
}

// The buttons in the top corners that leave the party: a click sounds through the manager,
// then loads the scene.
struct Exit {
    const char* name;
    Vec2 anchor;  // the corner
    Vec2 at;
    const char* sprite;
    const char* scene;
};
const Exit kExits[] = {{"Home", {0, 1}, {100, -180}, "button_home", "0_0_Main_Scene"},
                       {"Toys", {1, 1}, {-100, -180}, "button_next", "Mini_Games"}};

GameObject& leave_button(engine::Scene& s, Transform& parent, const Exit& exit,
                         GameObject& manager) {
    GameObject& b = kit::button(s, parent,
                                {.name = exit.name,
                                 .sprite = exit.sprite,
                                 .anchor = exit.anchor,
                                 .at = exit.at,
                                 .size = {120, 120},
                                 .target = &manager,
                                 .call = "Click_s"});
    std::string next = exit.scene;
    part<engine::Button>(b).add_listener([next] { engine::runtime().load_scene(next); });
    b.add_component<game::LoadScene1>()._SceneName = next;  // what the back key presses
    return b;
}

// The garland across the top and the party's name in big letters under it.
void banner(engine::Scene& s, Transform& ui, const char* title) {
    kit::image(s, ui,
               {.name = "Garland",
                .sprite = "party_garland",
                .anchor = {0.5f, 1},
                .at = {0, -55},
                .size = {1280, 110}});
    kit::text(
        s, ui,
        {.name = "Title", .text = title, .at = {0, 220}, .size = {800, 110}, .font_size = 84});
}

void build_selection(engine::Scene& s) {
    kit::camera(s, {.background = {0.45f, 0.74f, 0.96f, 1}});
    // Between the title and the corner buttons, clear of both.
    kit::sprite(s, {.name = "Star Left", .sprite = "star", .at = {-5.6f, 3.0f, 0}});
    kit::sprite(s, {.name = "Star Right", .sprite = "star", .at = {5.6f, 3.0f, 0}});
    kit::sprite(s, {.name = "Coin Left", .sprite = "coin", .at = {-5.4f, 1.6f, 0}});
    kit::sprite(s, {.name = "Coin Right", .sprite = "coin", .at = {5.4f, 1.6f, 0}});

    game::SoundManager_Own_Kv& sounds = kit::add_sound_manager(s);
    GameObject& manager = sounds.game_object();
    // The bursts go off above the button stage, where the panel does not hide them.
    manager.transform().set_position({0, 1.2f, 0});
    game::Sound_Effect& effect_player = kit::add_sound_effect(s);
    GameObject& effects = effect_player.game_object();
    game::SoundHalper& giggles = kit::add_sound_helper(s);
    GameObject& helper = giggles.game_object();

    engine::AudioSource& tune = kit::sound(s, {.name = "BgMusic", .clip = "BgMusic", .loop = true});
    tune.volume = 0.3f;
    tune.game_object().add_component<game::UiBgSound_Controll>();

    Transform& ui = kit::canvas(s).transform();
    banner(s, ui, "Party Time!");
    kit::image(s, ui, {.name = "Stage", .sprite = "panel", .at = {0, -140}, .size = {1230, 440}});
    kit::text(s, ui,
              {.name = "Stage Title",
               .text = "Tap to celebrate!",
               .at = {0, 38},
               .size = {700, 70},
               .font_size = 40,
               .color = kit::kWhite,
               .voice = "Vo_Tap_To_Celebrate"});

    // A giggle is one of the helper's sound objects; the rest of the row is the manager's.
    party_button(s, ui, helper, {"Giggle", "Giggle", "blue", {{"PlayBabyLaugh"}}},
                 {-2 * kRowStep, -70});
    row(s, ui, manager, -70,
        {{"Yay", "Yay!", "pink", {{"Celebration_s"}}},
         {"Ding", "Ding!", "yellow", {{"Task_Cmp_S"}}},
         {"Hooray", "Hooray!", "green", {{"Leve_Cmp_F"}}},
         {"Lights", "Lights", "purple", {{"b_light_on"}, {"New_P_shine_static"}}}},
        -kRowStep);
    row(s, ui, manager, -175,
        {{"Stars", "Stars", "orange", {{"P_Winning_Star"}, {"Celebration_New_S", 0}}},
         {"Confetti",
          "Confetti",
          "pink",
          {{"P_Confetty"}, {"New_P_Confetty"}, {"Celebration_New_S", 2}}},
         {"Fireworks", "Boom!", "blue", {{"P_Fire_Cracker_Boom_Long"}, {"v_o_boom"}}},
         {"Sprinkles", "Sprinkles", "green", {{"New_P_Sprinkle"}, {"Part_s"}}},
         {"Shine",
          "Shine",
          "yellow",
          {{"New_P_shine_1_down"},
           {"New_P_shine_2_down"},
           {"New_P_shine_3_down"},
           {"New_P_star_Side"},
           {"Celebration_New_S", 5}}}});
    row(s, ui, effects, -280,
        {{"Blender", "Blender", "purple", {{"BlenderMethod"}}},
         {"Pour", "Pour", "blue", {{"WaterPouring_Method"}}},
         {"Oven", "Oven", "orange", {{"OvenStart_Method"}}},
         {"Chop", "Chop", "green", {{"fruiteCut_Method"}}},
         {"Straw", "Straw", "pink", {{"strawAdd_Method"}}}});

    // The back key goes back where the party was opened from: the toy box.
    auto& key = s.create("Back_Key").add_component<game::Back_Key_Home>();
    key.Home_Call = "LoadNextScene";
    for (const Exit& exit : kExits) {
        GameObject& b = leave_button(s, ui, exit, manager);
        if (std::string_view(exit.scene) == "Mini_Games") key.Home_Button = &b;
    }
}

}  // namespace

SNACK_SCENE("SelectionScene", build_selection);
