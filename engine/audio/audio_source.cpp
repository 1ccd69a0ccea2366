/*
 * Starts, adjusts and ends the voices of one source, keeping its own clock for each voice instead
 * of asking the backend when a sound is over. Playing goes through start, which looks the clip up,
 * hands it to the backend and puts the source on the audio system's list. From then on tick runs
 * once a frame, and advance passes on volume or pitch changes, moves the position and stops a
 * voice that has run out. A voice id of 0 means nothing is sounding, and every path that ends a
 * voice resets it to that.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace engine {
namespace {
constexpr float kMaxPitch = 3;
}

void AudioSource::describe(ClassBuilder<AudioSource>& b) {
    b.method("Play", &AudioSource::play)
        .method("Stop", &AudioSource::stop)
        .method("Pause", &AudioSource::pause)
        .method("UnPause", &AudioSource::unpause)
        .field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("mute", &AudioSource::mute);
}

// Source volume and shot scale are clamped separately before multiplying: volume 0.5, scale 2 and
// channel level 0.5 give 0.5 * 1 * 0.5 = 0.25.
float AudioSource::effective_volume(const Voice& v) const {
    return mute ? 0.0f
                : clamp01(volume) * clamp01(v.volume_scale) *
                      AudioChannels::level(static_cast<SoundChannel>(v.channel));
}

float AudioSource::effective_pitch() const {
    return std::clamp(pitch, -kMaxPitch, kMaxPitch);
}

VoiceId AudioSource::start(const std::string& clip_name, float volume_scale, bool looping,
                           Voice& out) {
    if (!is_active_and_enabled()) {
        // Nothing would ever stop it: switching the object off is what silences a source.
        SNACK_TRACE("audio source on '" << name() << "' is switched off; '" << clip_name
                                        << "' not played");
        return 0;
    }
    AudioSystem& sys = audio();
    const AudioClip* c = sys.clips().find(clip_name);
    if (!c) return 0;
    out = Voice{};
    out.duration = c->duration;
    out.volume_scale = volume_scale;
    out.channel = static_cast<int>(AudioChannels::channel_of(clip_name));
    out.sent_volume = effective_volume(out);
    out.sent_pitch = effective_pitch();
    out.id = sys.backend().start_voice(*c, out.sent_volume, out.sent_pitch, looping);
    // Only a voice the backend accepted puts the source on the list; a refused one (id 0) leaves
    // nothing to tick.
    if (out.id) sys.listen(*this, listed_);
    if (out.id && out.channel == static_cast<int>(SoundChannel::voice))
        sys.heard_voice(clip_name, Engine::current().time().frame_count);
    return out.id;
}

void AudioSource::play() {
    stop_voice(main_.value);
    if (clip.empty()) {
        SNACK_TRACE("audio source on '" << name() << "' has no clip to play");
        return;
    }
    start(clip, 1, loop, main_.value);
}

void AudioSource::stop() {
    stop_voice(main_.value);
    for (Voice& v : shots_.value)
        stop_voice(v);
    shots_.value.clear();
}

void AudioSource::pause() {
    Voice& v = main_.value;
    if (v.id == 0 || v.paused) return;
    v.paused = true;
    audio().backend().pause_voice(v.id, true);
}

void AudioSource::unpause() {
    Voice& v = main_.value;
    if (v.id == 0 || !v.paused) return;
    v.paused = false;
    audio().backend().pause_voice(v.id, false);
}

void AudioSource::play_one_shot(std::string_view clip_name, float volume_scale) {
    Voice v;
    if (start(std::string(clip_name), volume_scale, false, v)) shots_.value.push_back(v);
}

void AudioSource::on_enable() {
    // A source that waits for play() gets its clip prepared early. has() is asked first because
    // find() would log a warning for an unknown name.
    if (!clip.empty() && !play_on_awake) {
        AudioSystem& sys = audio();
        if (sys.clips().has(clip))
            if (const AudioClip* c = sys.clips().find(clip)) sys.backend().prepare(*c);
    }
    if (play_on_awake && !clip.empty()) play();
}

void AudioSource::on_disable() {
    stop();
}

void AudioSource::stop_voice(Voice& v) {
    if (v.id == 0) return;
    // Looks the module up without creating it, unlike audio(), so a source stopped when no engine
    // or audio system exists just clears its voice.
    if (Engine::has_current())
        if (AudioSystem* sys = Engine::current().module<AudioSystem>())
            sys->backend().stop_voice(v.id);
    v = Voice{};
}

// Drops the voices without any stop call, for when the backend that issued their ids is being
// replaced.
void AudioSource::forget_voices() {
    main_.value = Voice{};
    shots_.value.clear();
}

bool AudioSource::advance(Voice& v, double real_dt, bool looping) {
    AudioBackend& be = audio().backend();
    // The backend is called only when the value differs from the one last sent. This comes before
    // the pause check, so paused voices are kept up to date too.
    if (float vol = effective_volume(v); vol != v.sent_volume) {
        v.sent_volume = vol;
        be.set_voice_volume(v.id, vol);
    }
    if (float p = effective_pitch(); p != v.sent_pitch) {
        v.sent_pitch = p;
        be.set_voice_pitch(v.id, p);
    }
    if (v.paused) return true;
    // The position is in clip seconds: at pitch 2, half a real second moves it by 1. A negative
    // pitch counts by its size, and at pitch 0 a voice never runs out.
    v.position += real_dt * std::fabs(v.sent_pitch);
    if (v.position < v.duration) return true;
    if (looping && v.duration > 0) {
        // Keeps the overshoot so that loops don't drift: 2.3 s into a 2 s clip becomes 0.3. A
        // zero-length clip can't get here and ends even when looping.
        v.position = std::fmod(v.position, v.duration);
        return true;
    }
    stop_voice(v);
    return false;
}

bool AudioSource::tick(double real_dt) {
    if (destroying()) {
        listed_.value = false;
        return false;
    }
    // The result can be ignored because a finished voice has its id reset to 0, which the check
    // below reads.
    if (main_.value.id) advance(main_.value, real_dt, loop);
    auto& shots = shots_.value;
    std::erase_if(shots, [&](Voice& v) { return !advance(v, real_dt, false); });
    if (main_.value.id == 0 && shots.empty()) {
        listed_.value = false;
        return false;
    }
    return true;
}

}  // namespace engine
