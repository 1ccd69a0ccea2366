#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {
namespace {
float g_master_volume = 1;
}

float AudioListener::volume() {
    return g_master_volume;
}

void AudioListener::set_volume(float v) {
    g_master_volume = clamp01(v);
    if (!Engine::has_current()) return;
    if (AudioSystem* a = Engine::current().module<AudioSystem>())
        a->backend().set_master_volume(g_master_volume);
}

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {
    backend_->set_master_volume(g_master_volume);
}

AudioSystem::~AudioSystem() = default;

NullAudioBackend* AudioSystem::recorder() const {
    return dynamic_cast<NullAudioBackend*>(backend_.get());
}

void AudioSystem::set_backend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    sources_.for_each([](AudioSource& s) { s.forget_voices(); });
    backend_ = std::move(backend);
    backend_->set_master_volume(g_master_volume);
}

void AudioSystem::on_animate(const Time& t) {
    const double dt = t.unscaled_delta_time;
    sources_.tick([dt](AudioSource& s) { return s.tick(dt); });
}

AudioSystem& audio() {
    return Engine::current().ensure_module<AudioSystem>();
}

}  // namespace engine
