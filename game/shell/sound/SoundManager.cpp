/*
 * Registers the first keeper to start and marks its object and the burst objects to outlive scene
 * changes. After that, the two burst methods start whatever effects the keeper's start found or
 * was wired with. An effect that is not set gives a trace instead of a burst.
 */
#include "game/shell/sound/SoundManager.h"

#include "game/shell/sound/sound_parts.h"

namespace game {

void SoundManager::describe(engine::ClassBuilder<SoundManager>& b) {
    b.static_value("Instance", [] { return engine::Value{static_cast<bool>(Instance)}; });
    b.method("TaskCompleteParticel", &SoundManager::TaskCompleteParticel)
        .method("LevelCompleteParticel", &SoundManager::LevelCompleteParticel);
}

void SoundManager::start() {
    // A later keeper leaves here before it marks or looks up anything, so its effects stay as the
    // scene wired them.
    if (Instance) return;
    Instance = this;
    engine::Engine& e = engine::runtime();
    e.dont_destroy_on_load(game_object());
    if (_TaskCompletePart) e.dont_destroy_on_load(_TaskCompletePart->game_object());
    if (engine::GameObject* my = engine::find("MyPart")) e.dont_destroy_on_load(*my);
    // A found object replaces the wired effect, even with null if it carries no particle system;
    // without such an object the wired effect stays.
    if (engine::GameObject* task = engine::find("TaskComplete"))
        _TaskCompletePart = task->get_component<engine::ParticleSystem>();
    if (engine::GameObject* level = engine::find("MyPart"))
        _LevelCompletePart = level->get_component<engine::ParticleSystem>();
}

void SoundManager::TaskCompleteParticel() {
    sound::start(_TaskCompletePart, "_TaskCompletePart");
}

void SoundManager::LevelCompleteParticel() {
    sound::start(_LevelCompletePart, "_LevelCompletePart");
}

}  // namespace game
