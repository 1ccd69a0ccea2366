/*
 * Gives a coin one of several endless idle animations, built from tweens on its own transform or
 * from an effect component added to it. A tap runs through DestroyCoin into the burst coroutine,
 * which hides the image, plays the particles, hands the transform to the shared CoinHandler and
 * schedules the coin's removal.
 */
#include "game/economy/CoinMethod.h"

#include "engine/core/log.h"
#include "engine/fx/particle_system.h"
#include "engine/tween/fluent.h"
#include "engine/ui/image.h"
#include "game/economy/CoinHandler.h"
#include "game/effects/jellyeffect.h"
#include "game/effects/niddle.h"

namespace game {

void CoinMethod::AssignEffect() {
    // The upper bound is left out, so this draws 1 to 5 and the default branch stands for 5.
    switch (engine::random().range(1, 6)) {
        case 1:
            CoinBehave1();
            break;
        case 2:
            CoinBehave2();
            break;
        case 3:
            CoinBehave3();
            break;
        case 4:
            CoinBehave4();
            break;
        default:
            CoinBehave5();
            break;
    }
}

void CoinMethod::CoinBehave1() {
    // Both axes take their target from the x scale: at 1.5 the coin shrinks to 1.2 and Yoyo brings
    // it back.
    float s = 0.8f * transform().local_scale().x;
    engine::tween::scale(transform(), {s, s, transform().local_scale().z}, 0.5f)
        .ease(engine::Ease::Linear)
        .loops(-1, engine::LoopType::Yoyo);
}

void CoinMethod::CoinBehave2() {
    engine::tween::rotate(transform(), {0, 0, 180}, 2.0f)
        .ease(engine::Ease::Linear)
        .loops(-1, engine::LoopType::Yoyo);
}

void CoinMethod::CoinBehave3() {
    engine::tween::move_y(transform(), transform().position().y + 0.2f, 0.7f)
        .ease(engine::Ease::Linear)
        .loops(-1, engine::LoopType::Yoyo);
}

void CoinMethod::CoinBehave4() {
    game_object().add_component<niddle>();
}

void CoinMethod::CoinBehave5() {
    game_object().add_component<jellyeffect>();
}

void CoinMethod::DestroyCoin() {
    DestroyCoinAndGenerateSmallOne();
}

void CoinMethod::DestroyCoinAndGenerateSmallOne() {
    start_routine(burst());
}

engine::Routine CoinMethod::burst() {
    // Hiding just the image leaves the object active, so its particle child can still play.
    if (auto* img = game_object().get_component<engine::Image>()) img->set_enabled(false);
    if (engine::Transform* fx = transform().child(0))
        if (auto* ps = fx->game_object().get_component<engine::ParticleSystem>()) ps->play();
    co_await engine::wait(0.1);
    if (CoinHandler* h = CoinHandler::Instance.get())
        h->GenerateCoinForBigCoin(transform());
    else
        SNACK_TRACE("big coin tapped with no wallet in the scene");
    // The parent, when there is one, is destroyed with the coin, a second later so the particles
    // have time to show.
    engine::Transform* copy = transform().parent();
    engine::destroy(copy ? &copy->game_object() : &game_object(), 1.0);
}

}  // namespace game
