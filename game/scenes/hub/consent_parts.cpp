/*
 * Builds the consent, rating and settings panels, the number-key check and the sounds of the hub,
 * all from code. Each builder makes the objects, adds the script that runs them and hands that
 * script the objects it works on. Buttons reach a script by method name on a target object, so a
 * script must sit on the object its buttons name. add_consent_parts builds the three panels in
 * turn, joins the consent script to the rate panel and picks what shows first from the saved
 * policy key. add_hub_sounds has to come after the buttons it should give a click.
 */
#include "game/scenes/hub/consent_parts.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/shell/consent/FPSDisplay.h"
#include "game/shell/consent/GrownUpButton.h"
#include "game/shell/consent/Parent_Settings.h"
#include "game/shell/consent/PrivacyPanel_Ownn.h"
#include "game/shell/consent/RateUs.h"
#include "game/shell/consent/ShareScreenScript_Zr.h"
#include "game/shell/consent/Start_Done.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/sound/UiBgSound_Controll.h"

namespace game::hub {

using namespace engine;

namespace {

// The voice that asks a child to fetch a grown-up, wherever a panel is meant for one.
constexpr const char* kAskAGrownUp = "Vo_ask_a_grown_up";

// A pop-up over a dark veil: the veil "NAME" catches every press, the panel "NAME_Box" (with
// its title "NAME_Title" on the orange band) holds what the pop-up says.
struct PopUp {
    // The box is a child of the veil, so switching the veil off hides the whole pop-up. Most panel
    // scripts are added here as well, and then the buttons use the veil as their target.
    GameObject& veil;
    Transform& box;
};
// Sizes the title from the panel: one 940 wide and 600 high gets a title 820 wide, 216 above the
// centre. Callers place everything else in the returned box, measured from its centre.
PopUp pop_up(Scene& s, Transform& parent, const std::string& name, Vec2 size,
             const std::string& title) {
    GameObject& veil = kit::layer(s, parent, {.name = name, .sprite = "dim"});
    Transform& box =
        kit::image(s, veil.transform(), {.name = name + "_Box", .sprite = "panel", .size = size})
            .transform();
    // The panel's orange band is its top seventh.
    kit::label(s, box,
               {.name = name + "_Title",
                .text = title,
                .at = {0, size.y * 0.36f},
                .size = {size.x - 120, 64},
                .font_size = 42});
    return {veil, box};
}

// Lines of plain text, top down from `top`, named "STEM_1", "STEM_2" ...
void lines(Scene& s, Transform& box, const std::string& stem, float top,
           std::initializer_list<const char*> texts, int font_size = 30) {
    // With top 120 and the default font size of 30, three lines land at 120, 72 and 24.
    float y = top;
    int n = 0;
    for (const char* t : texts) {
        kit::text(s, box,
                  {.name = stem + "_" + std::to_string(++n),
                   .text = t,
                   .at = {0, y},
                   .size = {820, 48},
                   .font_size = font_size});
        // The step grows with the font, but the text box stays 48 high. At size 30 the step is
        // also 48, so the lines touch without overlapping.
        y -= font_size * 1.6f;
    }
}

// A round button with a word under it ("NAME" and "NAME_Label").
struct CaptionedDef {
    // Also the stem of the caption's name, so it has to differ between buttons on one panel if
    // they are to be told apart by name.
    std::string name{};
    std::string sprite{};
    Vec2 at{};
    float size = 130;
    std::string caption{};
    // Left null by the buttons here whose script is added to the button itself, such as the policy
    // and share buttons.
    GameObject* target = nullptr;
    std::string call{};
};
// Returns the button and not the caption, so that the caller can add a script, bind more calls or
// put the grown-up check in front.
GameObject& captioned(Scene& s, Transform& box, const CaptionedDef& d) {
    GameObject& b = kit::button(s, box,
                                {.name = d.name,
                                 .sprite = d.sprite,
                                 .at = d.at,
                                 .size = {d.size, d.size},
                                 .target = d.target,
                                 .call = d.call});
    // The caption is a sibling of the button, placed from its lower edge. A button of size 130 at
    // height -130 has its word at -130 - 65 - 24 = -219.
    kit::text(s, box,
              {.name = d.name + "_Label",
               .text = d.caption,
               .at = {d.at.x, d.at.y - d.size / 2 - 24},
               .size = {300, 44},
               .font_size = 28});
    return b;
}

// Puts the source on the panel's own object and returns it for the script to hold. The rate prompt
// does not use this, because its voice starts when the prompt is activated.
AudioSource& voice(GameObject& o) {
    auto& src = o.add_component<AudioSource>();
    src.clip = kAskAGrownUp;
    // Waking the panel must not start the voice; when to speak is left to the script that receives
    // the source.
    src.play_on_awake = false;
    return src;
}

// The settings panel: switches down the left, sound levels down the right, one row each;
// every button a finger's size with room between them.
constexpr Vec2 kSettingsSize{1216, 700};
// Rows are 116 apart, which leaves 16 between buttons 100 high. The same index picks a row here,
// in kSwitches and in kLevels, so the three tables must keep the same length.
constexpr float kRowY[] = {145, 29, -87};
// Centre of both the switch and its state word, and also handed to the settings script with them.
// Moving the switch by this constant keeps all three in step.
constexpr float kSwitchX = -80;
constexpr float kLevelX = 60;  // the level's word; its buttons and bar follow to the right

// One line of the switch table. The member pointer lets switch_row fill a different field of the
// settings script for each row with the same code.
struct SwitchRow {
    const char* stem;  // "Ads" makes "Ads_Label", "Ads_Switch", "Ads_State"
    const char* label;
    // Looked up by name on the veil, so it has to match a method of the script there.
    const char* call;
    Parent_Settings::Switch Parent_Settings::*field;
};
// Table order is the order on screen, from the top row down.
constexpr SwitchRow kSwitches[] = {
    {"Ads", "Adverts (banners and breaks)", "Toggle_Adverts", &Parent_Settings::Adverts},
    {"Music", "Music", "Toggle_Music", &Parent_Settings::Music},
    {"Sounds", "Button sounds", "Toggle_Sounds", &Parent_Settings::Sounds},
};

// One line of the level table. Unlike the switches, the rows share the two methods Louder and
// Quieter and are told apart by the channel number.
struct LevelRow {
    const char* stem;  // "Music_Volume" makes "Music_Volume_Quieter", "_Louder", "_Bar", "_Value"
    const char* label;
    int channel;  // the argument of Louder and Quieter
    Parent_Settings::Level Parent_Settings::*field;
};
// The channel and the field on a line must mean the same level; otherwise the buttons would change
// one level while the script holds the bar of another.
constexpr LevelRow kLevels[] = {
    {"Music_Volume", "Music", 0, &Parent_Settings::Music_Level},
    {"Effects_Volume", "Effects", 1, &Parent_Settings::Effects_Level},
    {"Voice_Volume", "Voice", 2, &Parent_Settings::Voice_Level},
};

// The veil must be the object that carries the settings script, because the switch sends its call
// there.
void switch_row(Scene& s, Transform& box, GameObject& veil, Parent_Settings& settings,
                const SwitchRow& r, float y) {
    const std::string stem = r.stem;
    kit::text(s, box,
              {.name = stem + "_Label",
               .text = r.label,
               .at = {-355, y},
               .size = {360, 60},
               .font_size = 30});
    // The sprite and the word "On" are only the starting look. The script receives both parts at
    // the end of this function.
    GameObject& sw = kit::button(s, box,
                                 {.name = stem + "_Switch",
                                  .sprite = "switch_on",
                                  .at = {kSwitchX, y},
                                  .size = {180, 100},
                                  .target = &veil,
                                  .call = r.call});
    // Made after the switch and at the same spot, so the word stands in front of the button's
    // picture.
    GameObject& state = kit::caption(s, box,
                                     {.name = stem + "_State",
                                      .text = "On",
                                      .at = {kSwitchX, y},
                                      .size = {100, 70},
                                      .font_size = 30});
    // Stores the parts in the field that the row names; for "Ads" this fills settings.Adverts.
    settings.*r.field = {sw.get_component<Image>(), state.get_component<Text>(), kSwitchX};
}

// Lays the row out from kLevelX. With 60 the minus button covers 160 to 260, the bar 275 to 425
// and the plus button 440 to 540, so 15 stays free between neighbours.
void level_row(Scene& s, Transform& box, GameObject& veil, Parent_Settings& settings,
               const LevelRow& r, float y) {
    const std::string stem = r.stem;
    kit::text(s, box,
              {.name = stem + "_Label",
               .text = r.label,
               .at = {kLevelX, y},
               .size = {160, 60},
               .font_size = 30});
    kit::button(s, box,
                {.name = stem + "_Quieter",
                 .sprite = "button_minus",
                 .at = {kLevelX + 150, y},
                 .size = {100, 100},
                 .target = &veil,
                 .call = "Quieter",
                 .arg = r.channel});
    // The empty track has the same place and size as the bar and is made first, so it lies behind
    // and shows wherever the bar is not filled.
    kit::image(s, box,
               {.name = stem + "_Track",
                .sprite = "bar_back",
                .at = {kLevelX + 290, y + 16},
                .size = {150, 40}});
    GameObject& bar = kit::image(s, box,
                                 {.name = stem + "_Bar",
                                  .sprite = "bar_fill",
                                  .at = {kLevelX + 290, y + 16},
                                  .size = {150, 40}});
    // A horizontal fill lets the bar show a part of its width while its rectangle still matches
    // the track.
    bar.get_component<Image>()->fill_method = FillMethod::horizontal;
    // Sits under the bar: the bar's lower edge is at y - 4 and the top of this text at y - 6.
    GameObject& value = kit::text(s, box,
                                  {.name = stem + "_Value",
                                   .text = "100%",
                                   .at = {kLevelX + 290, y - 26},
                                   .size = {150, 40},
                                   .font_size = 28});
    kit::button(s, box,
                {.name = stem + "_Louder",
                 .sprite = "button_plus",
                 .at = {kLevelX + 430, y},
                 .size = {100, 100},
                 .target = &veil,
                 .call = "Louder",
                 .arg = r.channel});
    settings.*r.field = {bar.get_component<Image>(), value.get_component<Text>()};
}

// The gate's number keys: two rows of five, 1 to 5 above 6 to 9 and 0.
constexpr float kKeyStep = 165;
// The rows are 140 apart and the columns 165, so keys of 130 have 10 between them vertically and
// 35 horizontally.
constexpr float kKeyRows[] = {-80, -220};
constexpr float kKeySize = 130;

}  // namespace

// Leaves the panel switched on and its Rate_Us_Panel unset. add_consent_parts settles both, so a
// caller that uses this builder alone has to do so itself.
GameObject& add_privacy_panel(Scene& s, Transform& canvas, GameObject& menu,
                              GameObject& exit_handler) {
    PopUp p = pop_up(s, canvas, "Privacy_Panel", {940, 600}, "Hello, grown-ups!");
    lines(s, p.box, "Privacy_Text", 120,
          {"Snack Shack keeps your child's progress on this",
           "device only. Nothing is sent anywhere.", "Please accept our privacy policy to play."});
    // No target is given, since the script that answers VisitWebsite is added to this same button
    // just below.
    GameObject& policy = captioned(s, p.box,
                                   {.name = "Privacy_Policy_Btn",
                                    .sprite = "button_privacy",
                                    .at = {-200, -130},
                                    .caption = "Read the policy",
                                    .call = "VisitWebsite"});
    policy.add_component<PrivacyPolicyBtn>();
    // The policy is a page out of the game: a grown-up opens it.
    grown_up_button(policy);
    // Accept calls the script on the veil, which is added a few lines further down.
    GameObject& accept = captioned(s, p.box,
                                   {.name = "Accept_Btn",
                                    .sprite = "button_yes",
                                    .at = {200, -130},
                                    .size = 150,
                                    .caption = "Accept",
                                    .target = &p.veil,
                                    .call = "AcceptPrivacyPolicy"});
    (void)accept;
    auto& panel = p.veil.add_component<PrivacyPanel_Ownn>();
    panel.All_Btn = &menu;
    panel.Exit_Panel = &exit_handler;
    panel.Voice = &voice(p.veil);
    return p.veil;
}

// The script sits on a plain holder and the visible prompt is a child of it, so the prompt can be
// switched on and off while the holder stays active.
GameObject& add_rate_prompt(Scene& s, Transform& canvas, GameObject& menu) {
    GameObject& holder = kit::layer(s, canvas, {.name = "Rate_Us_Panel"});
    auto& rate = holder.add_component<RateUs>();
    PopUp p = pop_up(s, holder.transform(), "Rate_Prompt", {860, 520}, "Do you like Snack Shack?");
    lines(s, p.box, "Rate_Text", 90,
          {"Grown-ups: a few stars in the store help us", "make more games for little cooks."});
    // One press has three calls: the store call and the hiding on the holder, then the menu's own
    // rate operation.
    GameObject& now = captioned(s, p.box,
                                {.name = "Rate_Now_Btn",
                                 .sprite = "button_rate",
                                 .at = {-160, -110},
                                 .caption = "Rate us",
                                 .target = &holder,
                                 .call = "GoingToStore"});
    auto& now_button = *now.get_component<Button>();
    now_button.bind(holder, "HideAllPanel");
    now_button.bind(menu, "Rate_Us_Btn");
    // Wrapped only after the last bind, so that all three calls wait for the right answer.
    grown_up_button(now);
    // Declining needs no check; it only hides the panel.
    captioned(s, p.box,
              {.name = "Rate_Later_Btn",
               .sprite = "button_no",
               .at = {160, -110},
               .caption = "Not now",
               .target = &holder,
               .call = "HideAllPanel"});
    // The voice belongs to the prompt and not to the holder, so it is the prompt's activation that
    // starts it.
    kit::sound(s, {.clip = kAskAGrownUp, .on = &p.veil, .on_activation = true});
    rate.oth = &p.veil;
    return holder;
}

// Builds the panel and also its way in, a button on the menu. The button is a child of the menu
// and so disappears with it while the policy is not accepted.
GameObject& add_parent_settings(Scene& s, Transform& canvas, GameObject& menu) {
    PopUp p = pop_up(s, canvas, "Parent_Settings", kSettingsSize, "For grown-ups");
    // Has to exist before the rows are built, because they write their parts into its fields.
    auto& settings = p.veil.add_component<Parent_Settings>();
    // The count comes from kRowY alone; a row added there needs a line in both tables too.
    for (std::size_t i = 0; i < std::size(kRowY); ++i) {
        switch_row(s, p.box, p.veil, settings, kSwitches[i], kRowY[i]);
        level_row(s, p.box, p.veil, settings, kLevels[i], kRowY[i]);
    }
    GameObject& share = captioned(s, p.box,
                                  {.name = "Share_Btn",
                                   .sprite = "button_share",
                                   .at = {-360, -205},
                                   .size = 100,
                                   .caption = "Share a picture",
                                   .call = "ShareScreenShot"});
    auto& sharer = share.add_component<ShareScreenScript_Zr>();
    // The picture is of the game, not of this panel.
    sharer.Hidden_While_Taken = &p.veil;
    // Not wrapped like the policy button on the consent panel: the button that opens this panel is
    // already behind the check.
    GameObject& policy = captioned(s, p.box,
                                   {.name = "Settings_Privacy_Btn",
                                    .sprite = "button_privacy",
                                    .at = {0, -205},
                                    .size = 100,
                                    .caption = "Privacy policy",
                                    .call = "VisitWebsite"});
    policy.add_component<PrivacyPolicyBtn>();
    captioned(s, p.box,
              {.name = "Settings_Close_Btn",
               .sprite = "button_no",
               .at = {360, -205},
               .size = 100,
               .caption = "Close",
               .target = &p.veil,
               .call = "Close_Settings"});
    // Shares the title's height, 700 * 0.36 = 252, and stands at the left end of the band,
    // opposite the frame rate at the right end.
    sharer.Saved_Text = kit::text(s, p.box,
                                  {.name = "Share_Text",
                                   .at = {-380, 252},
                                   .size = {400, 40},
                                   .font_size = 28,
                                   .color = kit::kWhite})
                            .get_component<Text>();
    GameObject& fps = kit::text(s, p.box,
                                {.name = "FPS_Text",
                                 .text = "",
                                 .at = {500, 252},
                                 .size = {160, 40},
                                 .font_size = 28,
                                 .color = kit::kWhite});
    fps.add_component<FPSDisplay>().display_Text = fps.get_component<Text>();
    // Hidden whether or not the policy is accepted; add_consent_parts switches the other two
    // panels but leaves this one alone.
    p.veil.set_active(false);

    // Beside the sound buttons, a grown-up's padlock: the check, then the panel.
    GameObject& open = kit::button(s, menu.transform(),
                                   {.name = "Parents_Btn",
                                    .sprite = "button_parents",
                                    .anchor = {1, 1},
                                    .at = {-210, -170},
                                    .size = {110, 110},
                                    .target = &p.veil,
                                    .call = "Open_Settings"});
    // Comes after the button has its target and call, so Open_Settings is what the check holds
    // back.
    grown_up_button(open);
    return p.veil;
}

// The order of building matters: the rate panel must exist before the consent script can be given
// it.
ConsentParts add_consent_parts(Scene& s, Transform& canvas, GameObject& menu,
                               GameObject& exit_handler) {
    GameObject& privacy = add_privacy_panel(s, canvas, menu, exit_handler);
    GameObject& rate = add_rate_prompt(s, canvas, menu);
    GameObject& parents = add_parent_settings(s, canvas, menu);
    // Relies on add_privacy_panel having put the script on the very object it returns.
    privacy.get_component<PrivacyPanel_Ownn>()->Rate_Us_Panel = &rate;
    // Until the policy is accepted only the consent panel (and the back key) answer; once it
    // is, the panel is not there at all, so not even the first frame's press meets it.
    if (engine::prefs().get_int(keys::PrivacyPolicy) != 1) {
        // Hiding the menu also hides the button that leads to the settings panel.
        menu.set_active(false);
        rate.set_active(false);
    } else {
        privacy.set_active(false);
    }
    return {privacy, rate, parents};
}

// Can be built in any scene, as it needs no hub objects. The order of 50 is what lifts its canvas
// over others with a lower one.
GrownUpGate& add_parental_gate(Scene& s) {
    Transform& canvas = kit::canvas(s, {.name = "Gate_Canvas", .order = 50}).transform();
    PopUp p = pop_up(s, canvas, "Gate_Panel", {1000, 660}, "Grown-ups only");
    auto& gate = p.veil.add_component<GrownUpGate>();
    kit::text(s, p.box,
              {.name = "Gate_Ask", .text = "Tap the answer:", .at = {0, 150}, .size = {820, 50}});
    // No text is given here; the script holds the field for the sum it asks.
    gate.Question =
        kit::text(s, p.box,
                  {.name = "Gate_Question", .at = {0, 92}, .size = {860, 64}, .font_size = 48})
            .get_component<Text>();
    gate.Answer = kit::text(s, p.box,
                            {.name = "Gate_Answer",
                             .text = "_ _",
                             .at = {0, 22},
                             .size = {300, 64},
                             .font_size = 52})
                      .get_component<Text>();
    for (int i = 0; i < 10; ++i) {
        // Turns the position into the key's number: 0 gives 1, 8 gives 9, and the last position,
        // 9, wraps round to 0.
        const int digit = (i + 1) % 10;
        // The remainder picks the column and the whole division the row. Position 0 lands at
        // (-330, -80) and position 9 at (330, -220).
        const Vec2 at{(i % 5 - 2) * kKeyStep, kKeyRows[i / 5]};
        // Named after the digit and not the position, so the last key built is "Gate_Key_0".
        const std::string name = "Gate_Key_" + std::to_string(digit);
        kit::button(s, p.box,
                    {.name = name,
                     .sprite = "gate_key",
                     .at = at,
                     .size = {kKeySize, kKeySize},
                     .target = &p.veil,
                     .call = "Digit",
                     .arg = digit});
        kit::text(s, p.box,
                  {.name = name + "_Label",
                   .text = std::to_string(digit),
                   .at = at + Vec2{0, 4},
                   .size = {kKeySize, kKeySize},
                   .font_size = 64});
    }
    kit::button(s, p.box,
                {.name = "Gate_Cancel_Btn",
                 .sprite = "button_no",
                 .at = {430, 238},
                 .size = {120, 120},
                 .target = &p.veil,
                 .call = "Cancel"});
    gate.Voice = &voice(p.veil);
    // The caller gets a reference to a script on a hidden object and shows the check through
    // open().
    p.veil.set_active(false);
    return gate;
}

void open_parental_gate(Scene& s, std::function<void()> on_pass) {
    // A gate already in the scene is used again; building comes only when none is found, and
    // on_pass is then handed over in the same way.
    GrownUpGate* gate = GrownUpGate::find();
    (gate ? *gate : add_parental_gate(s)).open(std::move(on_pass));
}

void add_hub_sounds(Scene& s) {
    s.create("Start_Done").add_component<Start_Done>();
    AudioSource& tune = kit::sound(s, {.name = "Menu_Music", .clip = "MenuMusic", .loop = true});
    // Added to the object that carries the music source, so the script and the source it controls
    // live together.
    tune.game_object().add_component<UiBgSound_Controll>();
    Sound_Effect& clicks = kit::add_sound_effect(s);
    // A checked handle, because the listeners are kept by the buttons and may be called after the
    // player is gone.
    Ref<Sound_Effect> player(&clicks);
    // Covers only the buttons that exist at this moment. A gate built later by open_parental_gate
    // gets no clicks, and a second call of this function would add a second click to each button.
    s.for_each_object([&](GameObject& o) {
        if (auto* b = o.get_component<Button>())
            b->add_listener([player] {
                // Without a player the press stays silent and the button's other calls are
                // unaffected.
                if (player) player->Click_SoundPlay();
            });
    });
}

}  // namespace game::hub
