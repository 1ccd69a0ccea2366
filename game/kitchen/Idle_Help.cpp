/*
 * Tracks when hint hands come and go and which prompt was last spoken, then repeats both after
 * idle time. update refreshes that record before it looks at touches or the timer, and Help picks
 * from it. Frame numbers tie the parts together: comparing a hand's last frame with the prompt's
 * tells a hidden hand from a finished step.
 */
#include "game/kitchen/Idle_Help.h"

#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr const char* kHandSprite = "hint_hand";

std::int64_t this_frame() {
    return engine::runtime().time().frame_count;
}

// A hand is known by its sprite, whether drawn in the world or in the UI.
bool is_hand(const engine::GameObject& o) {
    if (auto* s = o.get_component<engine::SpriteRenderer>(); s && s->sprite == kHandSprite)
        return true;
    auto* i = o.get_component<engine::Image>();
    return i && i->sprite == kHandSprite;
}

}  // namespace

void Idle_Help::start() {
    if (!say) {
        auto& src = game_object().add_component<engine::AudioSource>();
        src.play_on_awake = false;
        say = &src;
    }
    gather();
}

// Runs once from start, so hands created later are not watched. A hand not yet shown keeps
// on_frame at -1, which bars Help from choosing it.
void Idle_Help::gather() {
    hands_.clear();
    engine::runtime().for_each_object([&](engine::GameObject& o) {
        bool on = o.active_in_hierarchy();
        if (is_hand(o)) hands_.push_back({&o, on, on ? this_frame() : -1, -1});
        return true;
    });
}

void Idle_Help::watch_hands() {
    for (Hand& h : hands_) {
        bool on = h.o && h.o->active_in_hierarchy();
        if (on && !h.on) h.on_frame = this_frame();
        if (!on && h.on) h.off_frame = this_frame();
        h.on = on;
    }
    engine::AudioSystem& audio = engine::audio();
    // The help's own repeat is left out; taken as a new prompt, it would move prompt_frame_ past
    // the hand's off_frame and stop the hand from returning.
    if (audio.last_voice_frame() > prompt_frame_ && audio.last_voice_frame() != own_frame_) {
        prompt_ = audio.last_voice();
        prompt_frame_ = audio.last_voice_frame();
    }
}

bool Idle_Help::touched() const {
    return engine::Input::get_mouse_button(0) || engine::Input::get_mouse_button_up(0) ||
           engine::Input::touch_count() > 0;
}

void Idle_Help::update() {
    watch_hands();
    if (touched()) {
        idle = 0;
        helped = 0;
        if (shown_) shown_->set_active(false);
        shown_ = nullptr;
        return;
    }
    // After three helps the timer rests until a touch clears helped.
    if (helped >= kRepeats) return;
    idle += engine::runtime().time().delta_time;
    if (idle + engine::Time::kSlack < kIdle) return;
    idle = 0;
    ++helped;
    Help();
}

void Idle_Help::Help() {
    // Help can also be called by name, outside update, so the record is refreshed here too.
    watch_hands();
    bool any_up = false;
    const Hand* last = nullptr;
    for (const Hand& h : hands_) {
        if (!h.o) continue;
        any_up = any_up || h.on;
        if (h.on_frame >= 0 && (!last || h.on_frame > last->on_frame)) last = &h;
    }
    // The hand of the step still to do: the last one shown, gone without a new prompt since.
    // A step that ends hides its hand and says the next prompt together, seen here a frame
    // apart at most; a hand a touch hid goes later than the prompt.
    if (!any_up && last && !last->on && last->off_frame > prompt_frame_ + 1) {
        // With a prompt at frame 100, a hand gone at 101 stays hidden, while one gone at 150 comes
        // back.
        last->o->set_active(true);
        shown_ = last->o.get();
    }
    if (say && !prompt_.empty()) {
        say->play_one_shot(prompt_);
        own_frame_ = this_frame();
    }
}

}  // namespace game
