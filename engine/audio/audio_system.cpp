/*
 * Holds the program-wide sound settings and drives the sounding sources each frame. The master
 * volume, channel levels and sorter are globals, so they outlast any one engine; a new audio
 * system or backend is handed the current master volume. Channel levels don't go to the backend:
 * sources multiply them into the volume of each voice.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {
namespace {
float g_master_volume = 1;
AudioChannels::Levels g_levels;
AudioChannels::Sorter g_sorter;
float g_level[3] = {1, 1, 1};

// The enum value is the index into g_level, so a new channel needs a larger array and a place in
// refresh's list.
std::size_t slot(SoundChannel c) {
    return static_cast<std::size_t>(c);
}
}  // namespace

void AudioChannels::set_levels(Levels levels) {
    g_levels = std::move(levels);
    refresh();
}

void AudioChannels::refresh() {
    for (SoundChannel c : {SoundChannel::effects, SoundChannel::music, SoundChannel::voice}) {
        float v = g_levels ? g_levels(c) : 1.0f;
        // Only NaN differs from itself, so v != v picks out exactly that case.
        g_level[slot(c)] = v != v ? 1.0f : clamp01(v);  // a damaged setting plays, not mutes
    }
}

float AudioChannels::level(SoundChannel c) {
    return g_level[slot(c)];
}

void AudioChannels::set_sorter(Sorter sorter) {
    g_sorter = std::move(sorter);
}

// The music test comes first, so "vo_Music" is music. After "Vo" an underscore or capital must
// follow: "VoHello" is a voice line, while "Volcano" and plain "Vo" are effects.
SoundChannel AudioChannels::channel_by_name(std::string_view clip) {
    if (clip.find("Music") != std::string_view::npos) return SoundChannel::music;
    if (clip.starts_with("vo_") || (clip.starts_with("Vo") && clip.size() > 2 &&
                                    (clip[2] == '_' || (clip[2] >= 'A' && clip[2] <= 'Z'))))
        return SoundChannel::voice;
    return SoundChannel::effects;
}

SoundChannel AudioChannels::channel_of(std::string_view clip) {
    return g_sorter ? g_sorter(clip) : channel_by_name(clip);
}

float AudioListener::volume() {
    return g_master_volume;
}

void AudioListener::set_volume(float v) {
    g_master_volume = clamp01(v);
    // With no engine running the value is still stored, and the next audio system picks it up in
    // its constructor.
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
    // Ids from the old backend mean nothing to the new one, so sources must forget them before
    // they next tick.
    sources_.for_each([](AudioSource& s) { s.forget_voices(); });
    backend_ = std::move(backend);
    backend_->set_master_volume(g_master_volume);
}

void AudioSystem::on_animate(const Time& t) {
    // Levels are read before the sources tick, so that a changed setting reaches sounding voices
    // in this same frame.
    AudioChannels::refresh();
    backend_->update();
    const double dt = t.unscaled_delta_time;
    sources_.tick([dt](AudioSource& s) { return s.tick(dt); });
}

AudioSystem& audio() {
    return Engine::current().ensure_module<AudioSystem>();
}

}  // namespace engine
