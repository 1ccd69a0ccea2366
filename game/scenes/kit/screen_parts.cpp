/*
 * Combines the kit's buttons, pictures and texts into pieces that whole screens share: ways out of
 * a scene, titled panels, showcase backdrops and progress bars. The ways out pair a button with
 * the component that does the leaving, and some add a back-key object that points at the same
 * button. Definitions taken by value are adjusted before being passed on, so the caller's own copy
 * stays as it was.
 */
#include "game/scenes/kit/screen_parts.h"

#include "game/kitchen/drink/Back_Key_Home.h"
#include "game/scenes/kit/world.h"
#include "game/shell/menus/Home_Btn.h"
#include "game/shell/menus/LoadScene1.h"

namespace game::kit {

using namespace engine;

GameObject& scene_button(Scene& s, Transform& parent, ButtonDef d, const std::string& scene) {
    // Overwrites whatever call the caller set: the button has to name the operation that goes with
    // the LoadScene1 added below, which holds the scene's name.
    d.call = "LoadNextScene";
    GameObject& o = button(s, parent, d);
    o.add_component<LoadScene1>()._SceneName = scene;
    return o;
}

namespace {

// The home button's picture, where `d` puts it.
ButtonDef home_picture(const std::string& name, const HomeDef& d) {
    // Takes the place and size from `d` but not its `call` or `back_key`, so back_button and
    // way_back ignore those two.
    return {.name = name, .sprite = "button_home", .anchor = d.anchor, .at = d.at, .size = d.size};
}

}  // namespace

GameObject& home_button(Scene& s, Transform& parent, const HomeDef& d) {
    ButtonDef b = home_picture("Home_Btn", d);
    b.call = d.call;
    GameObject& o = button(s, parent, b);
    o.add_component<Home_Btn>();
    if (d.back_key) {
        // The key handler sits on an object of its own and gets the same button and call as the
        // tap, so both lead to the same operation.
        auto& back = s.create("Back_Key").add_component<Back_Key_Home>();
        back.Home_Button = &o;
        back.Home_Call = d.call;
    }
    return o;
}

GameObject& back_button(Scene& s, Transform& parent, const std::string& name,
                        const std::string& scene, const HomeDef& d) {
    return scene_button(s, parent, home_picture(name, d), scene);
}

// Adds the key handler whatever `d.back_key` says. Its call must stay the one scene_button sets,
// or key and tap would part ways.
GameObject& way_back(Scene& s, Transform& parent, const std::string& name, const std::string& scene,
                     const HomeDef& d) {
    GameObject& home = back_button(s, parent, name, scene, d);
    auto& key = s.create(name + "_Key").add_component<Back_Key_Home>();
    key.Home_Button = &home;
    key.Home_Call = "LoadNextScene";
    return home;
}

Transform& titled_panel(Scene& s, Transform& parent, const PanelDef& d) {
    GameObject& panel = image(
        s, parent, {.name = d.name + "_Box", .sprite = "panel", .at = d.at, .size = {560, 420}});
    label(s, panel.transform(),
          {.name = d.name + "_Title",
           .text = d.title,
           .at = {0, 152},
           .size = {500, 60},
           .font_size = d.font_size});
    // Callers add their content under this transform, so their positions count from the panel and
    // not from the canvas. The title takes up 122 to 182 of the 210 units above the centre.
    return panel.transform();
}

void showcase_room(Scene& s, const ShowcaseDef& d) {
    camera(s, {.background = d.background});
    sprite(s,
           {.name = "ShowcasePanel", .sprite = "panel", .at = d.panel_at, .scale = d.panel_scale});
}

GameObject& showcase_title(Scene& s, Transform& canvas, const TitleDef& d) {
    return caption(s, canvas,
                   {.name = "ShowcaseTitle",
                    .text = d.text,
                    .anchor = d.anchor,
                    .at = d.at,
                    .size = d.size,
                    .font_size = d.font_size});
}

Image& loading_bar(Scene& s, Transform& parent, const BarDef& d) {
    // The back is created first with the same rectangle, so the fill, a later sibling, draws over
    // it.
    image(s, parent,
          {.name = d.name + "_Back",
           .sprite = "loading_bar_back",
           .anchor = d.anchor,
           .at = d.at,
           .size = d.size});
    auto& fill = part<Image>(image(s, parent,
                                   {.name = d.name,
                                    .sprite = "loading_bar_fill",
                                    .anchor = d.anchor,
                                    .at = d.at,
                                    .size = d.size}));
    // The fill amount is not set here; the caller drives it through the returned image.
    fill.fill_method = FillMethod::horizontal;
    return fill;
}

GameObject& caption(Scene& s, Transform& parent, TextDef d) {
    // A colour set by the caller is replaced, so use text directly for any other colour.
    d.color = kWhite;
    return text(s, parent, d);
}

}  // namespace game::kit
