/*
 * Sets the game-wide time scale and volume; with two of these on, the first switched off resumes
 * both.
 */
#include "game/effects/popNet.h"

#include "engine/audio/audio_system.h"

namespace game {

void popNet::on_enable() {
    engine::Engine::current().set_time_scale(0);
    engine::AudioListener::set_volume(0);
}

void popNet::on_disable() {
    engine::Engine::current().set_time_scale(1);
    engine::AudioListener::set_volume(1);
}

}  // namespace game
