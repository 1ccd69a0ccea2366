/*
 * Gives a balloon a random picture and a steady climb that ends in its destruction, and turns a
 * tap into a pop that hides the balloon without stopping the climb.
 */
#include "game/toys/loading/BaloonEffect.h"

#include "engine/audio/audio_source.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/fluent.h"

namespace game {

void BaloonEffect::start() {
    auto* picture = game_object().get_component<engine::SpriteRenderer>();
    if (picture && !_baloonSprt.empty())
        picture->sprite = _baloonSprt[static_cast<std::size_t>(
            engine::random().range(0, static_cast<int>(_baloonSprt.size())))];
    const float seconds = engine::random().range(kFastest, kSlowest);
    engine::GameObject* self = &game_object();
    // The rise is added to the height at the start: from y = -8 the balloon ends at y = 7,
    // whichever duration was drawn.
    engine::tween::move_y(transform(), transform().position().y + kRise, seconds)
        .ease(engine::Ease::Linear)
        .on_complete([self] { engine::destroy(self); });
}

void BaloonEffect::OnClickBaloon() {
    if (popped_) return;
    popped_ = true;
    // Only the renderer and the box are switched off. The object lives on, so its child can still
    // play the effect, until the tween from start() destroys it.
    if (auto* picture = game_object().get_component<engine::SpriteRenderer>())
        picture->set_enabled(false);
    if (auto* box = game_object().get_component<engine::BoxCollider2D>()) box->set_enabled(false);
    if (engine::Transform* fx = transform().child(0))
        if (auto* p = fx->game_object().get_component<engine::ParticleSystem>()) p->play();
    if (engine::GameObject* snd = engine::find("PopSnd"))
        if (auto* a = snd->get_component<engine::AudioSource>()) a->play();
}

}  // namespace game
