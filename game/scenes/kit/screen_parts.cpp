#include "game/scenes/kit/screen_parts.h"

#include "game/shell/menus/Home_Btn.h"
#include "game/shell/menus/LoadScene1.h"

namespace game::kit {

using namespace engine;

GameObject& scene_button(Scene& s, Transform& parent, ButtonDef d, const std::string& scene) {
    d.call = "LoadNextScene";
    GameObject& o = button(s, parent, d);
    o.add_component<LoadScene1>()._SceneName = scene;
    return o;
}

namespace {

// The home button's picture, where `d` puts it.
ButtonDef home_picture(const std::string& name, const HomeDef& d) {
    return {.name = name, .sprite = "button_home", .anchor = d.anchor, .at = d.at, .size = d.size};
}

}  // namespace

GameObject& home_button(Scene& s, Transform& parent, const HomeDef& d) {
    ButtonDef b = home_picture("Home_Btn", d);
    b.call = "_Home_Btn_Selection";
    GameObject& o = button(s, parent, b);
    o.add_component<Home_Btn>();
    return o;
}

GameObject& back_button(Scene& s, Transform& parent, const std::string& name,
                        const std::string& scene, const HomeDef& d) {
    return scene_button(s, parent, home_picture(name, d), scene);
}

GameObject& caption(Scene& s, Transform& parent, TextDef d) {
    d.color = kWhite;
    return text(s, parent, d);
}

}  // namespace game::kit
