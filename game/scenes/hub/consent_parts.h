#pragma once
// The hub's grown-up parts, each built by one call: the consent panel that covers the menu
// until the privacy policy is accepted, the rate-us prompt, the grown-ups' settings with the
// button that opens them, and the grown-up check itself. Also the hub's sounds (menu music,
// a click on every button) and the end of the app's start for adverts.
//
// The grown-up check in any scene: add_parental_gate(scene) once; then either wrap a button
// with grown_up_button(button) (game/shell/consent/GrownUpButton.h), so its calls run only
// after a right answer, or call open_parental_gate(scene, on_pass) / GrownUpGate::ask(on_pass)
// from code. Wrap a button after it is wired and before add_hub_sounds() adds its click.

#include <functional>

#include "engine/core/engine.h"
#include "game/shell/consent/GrownUpGate.h"

namespace game::hub {

struct ConsentParts {
    engine::GameObject& privacy_panel;    // "Privacy_Panel"
    engine::GameObject& rate_panel;       // "Rate_Us_Panel", holding the prompt "Rate_Prompt"
    engine::GameObject& parent_settings;  // "Parent_Settings", opened by "Parents_Btn"
};
// Builds the three panels on `canvas` (above what is already there) and the grown-ups' button
// on `menu` ("All_Btn"), which starts hidden when the policy is not yet accepted;
// `exit_handler` is the object of the exit pop-up's script.
ConsentParts add_consent_parts(engine::Scene& s, engine::Transform& canvas,
                               engine::GameObject& menu, engine::GameObject& exit_handler);

engine::GameObject& add_privacy_panel(engine::Scene& s, engine::Transform& canvas,
                                      engine::GameObject& menu, engine::GameObject& exit_handler);
// The rate prompt opens the store through `menu`'s rate operation, behind the check.
engine::GameObject& add_rate_prompt(engine::Scene& s, engine::Transform& canvas,
                                    engine::GameObject& menu);
// The settings panel, and on `menu` the grown-ups' button that opens it behind the check.
engine::GameObject& add_parent_settings(engine::Scene& s, engine::Transform& canvas,
                                        engine::GameObject& menu);

// The check "Gate_Panel" on a canvas of its own above every other, hidden until asked.
GrownUpGate& add_parental_gate(engine::Scene& s);
// Asks the scene's check (building it if the scene has none); on_pass runs after a right
// answer only.
void open_parental_gate(engine::Scene& s, std::function<void()> on_pass);

// "Menu_Music" (following the "Music" switch), the click player "Sound_Manager" and a click on
// every button of the scene built so far; the start's end for adverts.
void add_hub_sounds(engine::Scene& s);

}  // namespace game::hub
