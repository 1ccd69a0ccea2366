// "SelectionScene", where a won toy round sends the player: a party stage. Every button sets
// off a sound and most a burst of the kitchen's celebrations, so the child can play with them;
// the corners lead home to the hub or on to the toys.
#include <initializer_list>

#include "engine/audio/audio_source.h"
#include "game/scenes/kit/scene_kit.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/shell/sound/UiBgSound_Controll.h"

namespace {

using game::kit::Place;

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
void party_button(engine::Scene& s, engine::Transform& parent, engine::GameObject& target,
                  const PartyButton& pb, engine::Vec2 at) {
    engine::Button& b =
        game::kit::button(s, pb.name, parent, std::string("button_party_") + pb.colour,
                          {{0.5f, 0.5f}, at, {210, 98}});
    for (const Call& c : pb.calls)
        b.bind(target, c.operation, c.arg);
    game::kit::text(s, std::string(pb.name) + " Label", b.transform(), pb.label,
                    {{0.5f, 0.5f}, {0, 4}, {200, 80}}, 34, {1, 1, 1, 1});
}

constexpr float kRowStep = 230;

void row(engine::Scene& s, engine::Transform& parent, engine::GameObject& target, float y,
         std::initializer_list<PartyButton> buttons, float x = -2 * kRowStep) {
    for (const PartyButton& pb : buttons) {
        party_button(s, parent, target, pb, {x, y});
        x += kRowStep;
    }
}

void leave_button(engine::Scene& s, engine::Transform& parent, const char* name, const char* sprite,
                  Place p, engine::GameObject& manager, const char* scene) {
    engine::Button& b = game::kit::button(s, name, parent, sprite, p, &manager, "Click_s");
    std::string next = scene;
    b.add_listener([next] { engine::runtime().load_scene(next); });
}

void build_selection(engine::Scene& s) {
    game::kit::camera(s, 5, {0.45f, 0.74f, 0.96f, 1});
    game::kit::sprite(s, "Star Left", "star", {-6.6f, 2.6f, 0});
    game::kit::sprite(s, "Star Right", "star", {6.6f, 2.6f, 0});
    game::kit::sprite(s, "Coin Left", "coin", {-5.4f, 1.6f, 0});
    game::kit::sprite(s, "Coin Right", "coin", {5.4f, 1.6f, 0});

    auto& manager = game::kit::add_sound_manager(s).game_object();
    // The bursts go off above the button stage, where the panel does not hide them.
    manager.transform().set_position({0, 1.2f, 0});
    auto& effects = game::kit::add_sound_effect(s).game_object();
    auto& helper = game::kit::add_sound_helper(s).game_object();

    engine::GameObject& music = s.create("BgMusic");
    auto& tune = music.add_component<engine::AudioSource>();
    tune.clip = "BgMusic";
    tune.loop = true;
    tune.volume = 0.3f;
    tune.play_on_awake = false;
    music.add_component<game::UiBgSound_Controll>();

    engine::Canvas& c = game::kit::canvas(s);
    engine::Transform& ui = c.transform();
    game::kit::image(s, "Garland", ui, "party_garland", {{0.5f, 1}, {0, -55}, {1280, 110}});
    game::kit::text(s, "Title", ui, "Party Time!", {{0.5f, 0.5f}, {0, 220}, {800, 110}}, 84);
    game::kit::image(s, "Stage", ui, "panel", {{0.5f, 0.5f}, {0, -140}, {1230, 440}});
    game::kit::text(s, "Stage Title", ui, "Tap to celebrate!", {{0.5f, 0.5f}, {0, 38}, {700, 70}},
                    40, {1, 1, 1, 1});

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

    leave_button(s, ui, "Home", "button_home", {{0, 1}, {90, -180}, {120, 120}}, manager,
                 "0_0_Main_Scene");
    leave_button(s, ui, "Toys", "button_next", {{1, 1}, {-90, -180}, {120, 120}}, manager,
                 "Mini_Games");
}

}  // namespace

SNACK_SCENE("SelectionScene", build_selection);
