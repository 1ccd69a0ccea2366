#pragma once
// What the kitchen stations share: the kitchen wall and counter with its sound manager, the
// order card in the corner, so the child always sees what the customer asked for, and the
// small pieces more than one station is built from.

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/fx/animation_clip.h"
#include "engine/ui/rect_transform.h"
#include "game/scenes/kit/sound_kit.h"

namespace game::room {

// Camera, kitchen wall and counter, the sound manager; returns the overlay canvas.
engine::GameObject& kitchen(engine::Scene& s);
// Camera, kitchen wall and the sound manager, without the counter: the patty stations stand
// their own tray, stove and plate there.
void kitchen_wall(engine::Scene& s);
// "Idle_Help": the hint hand and the prompt again after a while without a touch. Both of the
// above bring it; a station built without them adds it.
void idle_help(engine::Scene& s);
// A home button in the bottom left corner on a canvas of its own ("Exit_Canvas"), which the
// back key presses too: every station has a way out. Both of the above bring it.
// `at` is from the bottom left corner, in canvas units.
void home_exit(engine::Scene& s, engine::Vec2 at = {90, 90});
// The order card on the kept order manager; made there (from the recorded order) when the
// order scene gave it none. Nothing happens when no order was taken.
void ensure_order_card();

// A hint hand of the meat stations, whose hands stand still.
engine::GameObject& still_hint(engine::Scene& s, const std::string& name, engine::Vec3 at,
                               bool shown = false);
// A sound object that stays hidden and plays when a step switches it on (for as long as it
// is on, when it loops).
engine::GameObject& cue(engine::Scene& s, kit::SoundDef d);
// Rotation keys rocking between -degrees and +degrees, one swing every `beat` seconds: the
// churning of meat in a machine or under a beater.
std::vector<engine::Keyframe> rocking(int swings, float beat, float degrees);
// The long bar across the top of a meat station (the back; its fill goes inside).
engine::GameObject& top_bar(engine::Scene& s, engine::GameObject& ui, const std::string& name);

// Adds to `piece` a script that acts when the piece is dropped on `zone`; such scripts know
// the two by name.
template <class Script>
Script& drop_script(engine::GameObject& piece, const engine::GameObject& zone) {
    auto& c = piece.add_component<Script>();
    c._Game_Object = piece.name();
    c._Col_Game_Object = zone.name();
    return c;
}

// The patties of a round: each shaped at one station and fried at the next.
inline constexpr int kPatties = 3;
// The patty stations' plate stack: patty `i` (from 0) sits a little above the one before,
// hidden until a patty is carried onto the plate.
engine::GameObject& plated_patty(engine::Scene& s, int i, const std::string& sprite,
                                 engine::Vec3 plate_at, engine::Vec3 scale = {1, 1, 1});
// The Next button (off-screen until the station slides it in) on a canvas of its own, leading
// on to `scene`, with the coin bar; returns the button's rect.
engine::RectTransform& station_exit(engine::Scene& s, const std::string& scene);

}  // namespace game::room
