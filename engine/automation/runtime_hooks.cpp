/*
 * Connects the scenario runner's hooks to the running engine. Pointer hooks take world
 * coordinates, turn them into screen pixels and push input events; others find where to tap an
 * object, read its text and collect the sounds played. The service hooks are filled in only when
 * fakes are given, and they keep the bare pointer, so the fakes must outlive the hooks. The runner
 * treats an empty hook as a feature it does not have.
 */
#include "engine/automation/runtime_hooks.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/services/fake_services.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

Vec2 world_to_screen(Vec2 world) {
    if (Camera* cam = Camera::main()) return cam->world_to_screen_point(Vec3(world)).xy();
    // With no camera the screen's height spans 10 units around its centre. On 1280 by 720 a unit
    // is 72 pixels, so (1, 2) lands at (712, 504).
    float ppu = static_cast<float>(Screen::height()) / 10.0f;
    return {Screen::width() / 2.0f + world.x * ppu, Screen::height() / 2.0f + world.y * ppu};
}

Vec2 screen_to_world(Vec2 screen) {
    if (Camera* cam = Camera::main()) return cam->screen_to_world_point(Vec3(screen)).xy();
    // The reverse of world_to_screen(), so (712, 504) gives (1, 2) again. The screen's height must
    // not be 0, as it ends up as the divisor.
    float ppu = static_cast<float>(Screen::height()) / 10.0f;
    return {(screen.x - Screen::width() / 2.0f) / ppu, (screen.y - Screen::height() / 2.0f) / ppu};
}

ScenarioHooks runtime_scenario_hooks(FakeServices* fakes) {
    ScenarioHooks h;
    // The pointer stays where it was last put, so "release" lifts it in place.
    auto last = std::make_shared<Vec2>();
    // The three pointer hooks share one position, kept in pixels. A camera that moves after the
    // press therefore does not move the place where the pointer is lifted.
    h.pointer_down = [last](Vec2 w) {
        *last = world_to_screen(w);
        Input::push(InputEvent::down(*last));
    };
    h.pointer_move = [last](Vec2 w) {
        *last = world_to_screen(w);
        Input::push(InputEvent::move(*last));
    };
    h.pointer_up = [last] { Input::push(InputEvent::up(*last)); };
    h.key = [](const std::string& name, bool down) {
        std::optional<Key> k = key_from_name(name);
        // An unknown name pushes nothing; false lets the runner report it and stop the scenario.
        if (!k) return false;
        Input::push(down ? InputEvent::key_down(*k) : InputEvent::key_up(*k));
        return true;
    };
    // UI elements are tapped at the middle of their rect; sprites at the middle of their box.
    h.tap_point = [](GameObject& o) -> std::optional<Vec2> {
        if (auto* rt = o.get_component<RectTransform>()) {
            Rect r = rt->screen_rect();
            // The rect is in screen pixels while the runner works in world units, so its middle is
            // converted back.
            return screen_to_world({r.x + r.width / 2, r.y + r.height / 2});
        }
        if (auto* sr = o.get_component<SpriteRenderer>()) {
            Rect b = sr->bounds();
            // A box with no width gives no point, and the runner falls back to the object's
            // position.
            if (b.width > 0) return Vec2{b.x + b.width / 2, b.y + b.height / 2};
        }
        return std::nullopt;
    };
    h.text_of = [](GameObject& o) -> std::optional<std::string> {
        // An object with both is read through its Text. No value means there is nothing that shows
        // text, which differs from a text that is empty.
        if (auto* t = o.get_component<Text>()) return t->text;
        if (auto* m = o.get_component<TextMesh>()) return m->text();
        return std::nullopt;
    };
    h.take_sounds = [] {
        std::vector<std::string> names;
        // A backend that records nothing gives a null pointer here, and the list stays empty.
        if (NullAudioBackend* rec = audio().recorder())
            for (auto& p : rec->take_played())
                names.push_back(p.clip);
        return names;
    };
    if (fakes) {
        h.service_calls = [fakes] { return fakes->log.lines(); };
        h.next_rewarded = [fakes](bool complete) {
            fakes->ads.set_next_rewarded(complete ? FakeAdvertising::Outcome::complete
                                                  : FakeAdvertising::Outcome::skip);
        };
        h.expect_ad = [fakes](const std::string& kind, const std::string& what, std::string& why) {
            // On failure why is filled with what the log does hold; on success it is left alone.
            const auto& lines = fakes->log.lines();
            if (kind == "banner") {
                // The banner's state is its last request: shown or hidden.
                std::string state = "hidden";
                for (auto& l : lines) {
                    if (l == "banner show") state = "shown";
                    if (l == "banner hide") state = "hidden";
                }
                // Both the state and the request are accepted: "shown" or "show", "hidden" or
                // "hide". A banner that was never asked for counts as hidden.
                if (state == what || (what == "show" && state == "shown") ||
                    (what == "hide" && state == "hidden"))
                    return true;
                why = "banner is " + state;
                return false;
            }
            if (fakes->log.contains(kind + " " + what)) return true;
            std::string seen;
            // Collects the log lines of the same kind for the message, without the kind itself:
            // "rewarded skin" is listed as "skin".
            for (auto& l : lines)
                if (l.rfind(kind + " ", 0) == 0)
                    seen += (seen.empty() ? "" : ", ") + l.substr(kind.size() + 1);
            why = "no " + kind + " '" + what + "' was shown (" +
                  (seen.empty() ? "none" : "shown: " + seen) + ")";
            return false;
        };
    }
    return h;
}

}  // namespace engine
