#include "game/scenes/drive/drive_hud.h"

#include <string>
#include <vector>

#include "engine/tween/fluent.h"
#include "engine/ui/image.h"
#include "game/drive/SpeedMeter_Controller.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/menus/Pause.h"

namespace game::drive {

namespace {

using namespace engine;
using kit::part;

// Layout on the 1280x720 canvas: the pedals sit well inside the corners, clear of the edge;
// the top row leaves room for the coin bar (right) and the skill bar (left).
constexpr Vec2 kPedalSize{210, 210};
constexpr Vec2 kBrakeAt{170, 150};   // from the bottom left
constexpr Vec2 kGasAt{-170, 150};    // from the bottom right
constexpr Vec2 kJumpAt{-400, 130};   // from the bottom right, beside the gas
constexpr Vec2 kDialAt{0, 100};      // from the bottom centre
constexpr Vec2 kPauseAt{90, -170};   // from the top left
constexpr Vec2 kFuelAt{80, -350};    // from the top left, under the pause button
constexpr Vec2 kDistanceAt{0, -60};  // from the top centre

// A picture that lets the pointer through.
GameObject& picture(Scene& s, Transform& parent, const kit::ImageDef& d) {
    GameObject& o = kit::image(s, parent, d);
    part<Image>(o).raycast_target = false;
    return o;
}

GameObject& pedal(Scene& s, Transform& canvas, CarInput& input, bool gas) {
    GameObject& o = kit::image(s, canvas,
                               {.name = gas ? "Gas_Pedal" : "Brake_Pedal",
                                .sprite = gas ? "pedal_gas" : "pedal_brake",
                                .anchor = {gas ? 1.0f : 0.0f, 0},
                                .at = gas ? kGasAt : kBrakeAt,
                                .size = kPedalSize});
    auto& p = o.add_component<Pedal>();
    p.panel = &input;
    p.gas = gas;
    return o;
}

struct Gauge {
    GameObject& root;
    Slider& slider;
    Text& text;
};

// A bar gauge: its frame, the fill that follows the slider's value, an icon at one end and
// the number beside it.
struct GaugeDef {
    const char* name = "";
    const char* fill_sprite = "";
    const char* icon = "";
    Vec2 anchor{};
    Vec2 at{};
    Vec2 size{};
    bool vertical = false;
    float max = 100;
    float start = 0;
};

Gauge gauge(Scene& s, Transform& canvas, const GaugeDef& d) {
    std::string name = d.name;
    GameObject& root = kit::image(s, canvas,
                                  {.name = name,
                                   .sprite = d.vertical ? "gauge_back_tall" : "gauge_back_wide",
                                   .anchor = d.anchor,
                                   .at = d.at,
                                   .size = d.size});
    part<Image>(root).raycast_target = false;
    Vec2 inner = d.size - Vec2{24, 24};
    GameObject& fill = picture(s, root.transform(),
                               {.name = name + "_Fill", .sprite = d.fill_sprite, .size = inner});
    auto& fill_image = part<Image>(fill);
    fill_image.fill_method = d.vertical ? FillMethod::vertical : FillMethod::horizontal;
    auto& slider = root.add_component<Slider>();
    slider.interactable = false;  // a gauge, not a control
    slider.direction = d.vertical ? SliderDirection::bottom_to_top : SliderDirection::left_to_right;
    slider.max_value = d.max;
    Image* shown = &fill_image;
    slider.on_value_changed.push_back([shown, &slider](float) {
        if (shown) shown->set_fill_amount(slider.normalized_value());
    });
    slider.set_value(d.start);
    fill_image.set_fill_amount(slider.normalized_value());
    // An upright gauge has its icon and number beside it; a long one has its icon at the end
    // and its number under the middle.
    Vec2 icon_at =
        d.vertical ? Vec2{d.size.x / 2 + 44, d.size.y / 2 - 34} : Vec2{d.size.x / 2 + 40, 0};
    picture(s, root.transform(),
            {.name = name + "_Icon", .sprite = d.icon, .at = icon_at, .size = {76, 76}});
    // The number on a badge beside the bar, in dark ink so it reads over any sky.
    Vec2 badge_at =
        d.vertical ? Vec2{d.size.x / 2 + 62, -d.size.y / 2 + 28} : Vec2{0, -d.size.y / 2 - 30};
    GameObject& badge = picture(
        s, root.transform(),
        {.name = name + "_Badge", .sprite = "number_badge", .at = badge_at, .size = {110, 56}});
    GameObject& text =
        kit::text(s, badge.transform(),
                  {.name = name + "_Text", .text = "0", .size = {100, 50}, .font_size = 34});
    return {root, slider, part<Text>(text)};
}

GameObject& speedometer(Scene& s, Transform& canvas, CarInput& input) {
    GameObject& dial = picture(s, canvas,
                               {.name = "Speedometer",
                                .sprite = "speedo_dial",
                                .anchor = {0.5f, 0},
                                .at = kDialAt,
                                .size = {300, 170}});
    // The needle turns about its base at the dial's hub; at rest it points to the left.
    GameObject& needle = picture(s, dial.transform(),
                                 {.name = "Speedo_Needle",
                                  .sprite = "speedo_needle",
                                  .at = {0, -55},
                                  .size = {120, 28},
                                  .pivot = {0.92f, 0.5f}});
    auto& meter = dial.add_component<SpeedMeter_Controller>();
    meter.needle = &needle;
    input.SpeedMeter_Controller = &meter;
    return dial;
}

// The hand that shows where to press, bobbing on the gas pedal until the first press.
GameObject& gas_hint(Scene& s, Transform& canvas) {
    GameObject& hand = picture(s, canvas,
                               {.name = "Hint_Gas",
                                .sprite = "hint_hand",
                                .anchor = {1, 0},
                                .at = kGasAt + Vec2{-20, 150},
                                .size = {120, 120}});
    tween::local_move_y(hand.transform(), hand.transform().local_position().y + 24, 0.45f)
        .ease(Ease::InOutSine)
        .loops(-1, LoopType::Yoyo);
    return hand;
}

GameObject& pause_menu(Scene& s, Transform& canvas, GameObject& pause_obj, bool home_run) {
    GameObject& shade = kit::layer(s, canvas, {.name = "Pause_Menu", .sprite = "dim"});
    Transform& panel =
        kit::titled_panel(s, shade.transform(), {.name = "Pause", .title = "Paused"});
    struct Choice {
        const char* name;
        const char* sprite;
        const char* call;
    };
    std::vector<Choice> choices = {{"Resume_Btn", "button_play", "Resume"},
                                   {"Retry_Btn", "button_retry", "Retry"}};
    if (!home_run) choices.push_back({"Exit_Btn", "button_drive_home", "Exit"});
    // Side by side across the panel, the way home last.
    const float size = 120, gap = 20;
    const auto count = static_cast<float>(choices.size() + 1);
    float x = -(count - 1) * (size + gap) * 0.5f;
    for (const Choice& c : choices) {
        kit::button(s, panel,
                    {.name = c.name,
                     .sprite = c.sprite,
                     .at = {x, -20},
                     .size = {size, size},
                     .target = &pause_obj,
                     .call = c.call});
        x += size + gap;
    }
    // Home from a pause: the clock runs again so the way home can leave. A run from the
    // drive's home goes back there.
    kit::HomeDef where{.anchor = {0.5f, 0.5f}, .at = {x, -20}, .size = {size, size}};
    GameObject& home = home_run ? kit::back_button(s, panel, "Home_Btn", "Main_Page", where)
                                : kit::home_button(s, panel, where);
    part<Button>(home).bind(pause_obj, "Resume");
    shade.set_active(false);
    return shade;
}

}  // namespace

DriveHud drive_hud(Scene& s, Transform& canvas, const char* vehicle_icon, bool home_run) {
    DriveHud h;
    GameObject& panel = s.create("Pedal_Panel", &canvas);
    h.input = &panel.add_component<CarInput>();
    h.input->gasPrompt = &kit::sound(s, {.clip = "Vo_press_gas", .on = &panel});

    GameObject& brake = pedal(s, canvas, *h.input, false);
    GameObject& gas = pedal(s, canvas, *h.input, true);
    GameObject& jump = kit::button(s, canvas,
                                   {.name = "Jump_Btn",
                                    .sprite = "button_jump",
                                    .anchor = {1, 0},
                                    .at = kJumpAt,
                                    .size = {150, 150}});
    h.jump = &part<Button>(jump);
    GameObject& dial = speedometer(s, canvas, *h.input);
    GameObject& hint = gas_hint(s, canvas);
    h.input->gasHint = &hint;

    Gauge fuel = gauge(s, canvas,
                       {.name = "Fuel_Gauge",
                        .fill_sprite = "gauge_fill_fuel",
                        .icon = "fuel_can",
                        .anchor = {0, 1},
                        .at = kFuelAt,
                        .size = {56, 180},
                        .vertical = true,
                        .max = 100,
                        .start = 100});
    h.fuel = &fuel.slider;
    h.fuel_text = &fuel.text;
    fuel.text.text = "100";
    Gauge distance = gauge(s, canvas,
                           {.name = "Distance_Bar",
                            .fill_sprite = "gauge_fill_road",
                            .icon = "finish_flag_icon",
                            .anchor = {0.5f, 1},
                            .at = kDistanceAt,
                            .size = {380, 48},
                            .max = 600});
    h.distance = &distance.slider;
    h.distance_text = &distance.text;
    // The little vehicle rides along the bar to the flag.
    GameObject& rider = picture(s, distance.root.transform(),
                                {.name = "Distance_Rider",
                                 .sprite = vehicle_icon,
                                 .anchor = {0, 0.5f},
                                 .at = {0, 4},
                                 .size = {84, 52}});
    distance.slider.handle_rect = rider.get_component<RectTransform>();
    distance.slider.set_value(0);

    h.pause = &kit::button(s, canvas,
                           {.name = "Pause_Btn",
                            .sprite = "button_pause",
                            .anchor = {0, 1},
                            .at = kPauseAt,
                            .size = {110, 110},
                            .call = "Pausing"});
    auto& pause = h.pause->add_component<Pause>();
    h.pause_menu = &pause_menu(s, canvas, *h.pause, home_run);
    pause.PauseMen = h.pause_menu;

    h.controls = {&brake, &gas, &jump, &dial, &hint, &fuel.root, &distance.root, h.pause};
    return h;
}

}  // namespace game::drive
