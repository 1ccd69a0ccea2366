/*
 * Drives a settings panel that keeps no copy of the choices it shows. Each toggle or level step
 * writes its value through a helper and then calls refresh(), which reads everything back and
 * repaints all the switches and bars. Opening and closing only change the object's active state.
 * The back key closes the panel and stamps the frame, so holds_back_key() still claims that press
 * after the panel is gone.
 */
#include "game/shell/consent/Parent_Settings.h"

#include <cmath>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "game/services/advert_choice.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/sound/UiBgSound_Controll.h"
#include "game/shell/sound/sound_switches.h"

namespace game {
namespace {

std::int64_t this_frame() {
    return engine::runtime().time().frame_count;
}

// With a centre of 100 the word sits at 66 for on and at 134 for off.
void show_switch(const Parent_Settings::Switch& s, bool on) {
    if (s.picture) s.picture->sprite = on ? "switch_on" : "switch_off";
    if (!s.state) return;
    s.state->text = on ? "On" : "Off";
    if (auto* r = s.state->game_object().get_component<engine::RectTransform>())
        r->anchored_position.x = s.centre + (on ? -34.0f : 34.0f);
}

// Any number other than 0 and 2 gives effects, so the range has to be checked before the call, as
// step_level() does.
engine::SoundChannel channel_of(int n) {
    return n == 0   ? engine::SoundChannel::music
           : n == 2 ? engine::SoundChannel::voice
                    : engine::SoundChannel::effects;
}

// Takes a level from 0 to 1. Rounding keeps a float just under 0.6 from reading as 59%.
void show_level(const Parent_Settings::Level& l, float level) {
    if (l.bar) l.bar->set_fill_amount(level);
    if (l.value) l.value->text = std::to_string(static_cast<int>(std::lround(level * 100))) + "%";
}

// Expects the switch's current value in now: 1 is saved as 0, anything else as 1.
void flip_sound(const char* key, int now) {
    engine::prefs().set_int(key, now == 1 ? 0 : 1);
    engine::prefs().save();
}

}  // namespace

bool Parent_Settings::holds_back_key() {
    bool held = false;
    engine::runtime().for_each_object([&](engine::GameObject& o) {
        if (auto* p = o.get_component<Parent_Settings>())
            held = o.active_in_hierarchy() || p->back_key_frame_ == this_frame();
        return !held;
    });
    return held;
}

void Parent_Settings::on_enable() {
    refresh();
}

void Parent_Settings::update() {
    if (!engine::Input::get_key_up(engine::Key::escape)) return;
    back_key_frame_ = this_frame();
    Close_Settings();
}

void Parent_Settings::Open_Settings() {
    game_object().set_active(true);
    // Activation refreshes through on_enable(); this call also covers a panel that was already
    // open.
    refresh();
}

void Parent_Settings::Close_Settings() {
    game_object().set_active(false);
}

void Parent_Settings::Toggle_Adverts() {
    // Flips the combined answer, which is what the switch shows, rather than the saved choice
    // alone.
    adverts::choose(!adverts::banners_and_interstitials_allowed());
    refresh();
}

void Parent_Settings::Toggle_Music() {
    flip_sound(keys::Music, sound::music_switch());
    // The menu music follows at once.
    if (UiBgSound_Controll::instance) UiBgSound_Controll::instance->OnCheckSoundPlay();
    refresh();
}

void Parent_Settings::Toggle_Sounds() {
    flip_sound(keys::ClickSound, sound::click_switch());
    refresh();
}

void Parent_Settings::Louder(int channel) {
    step_level(channel, kLevelStep);
}

void Parent_Settings::Quieter(int channel) {
    step_level(channel, -kLevelStep);
}

void Parent_Settings::step_level(int channel, float by) {
    if (channel < 0 || channel > 2) return;
    // A level of 0.65 first snaps to 0.6, so louder gives 0.8 and quieter gives 0.4.
    engine::SoundChannel c = channel_of(channel);
    // Whole steps, so five presses always reach silence or full from anywhere.
    float now = std::round(sound::volume_level(c) / kLevelStep) * kLevelStep;
    sound::set_volume_level(c, now + by);
    engine::prefs().save();
    refresh();
}

void Parent_Settings::refresh() {
    show_switch(Adverts, adverts::banners_and_interstitials_allowed());
    show_switch(Music, sound::music_switch() == 1);
    show_switch(Sounds, sound::click_switch() == 1);
    show_level(Music_Level, sound::volume_level(engine::SoundChannel::music));
    show_level(Effects_Level, sound::volume_level(engine::SoundChannel::effects));
    show_level(Voice_Level, sound::volume_level(engine::SoundChannel::voice));
}

}  // namespace game
