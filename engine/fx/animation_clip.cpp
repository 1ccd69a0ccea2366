/*
 * Evaluates keyframe tracks, builds clips through chainable calls, and keeps the program-wide
 * table from names to float setters. sample and duration expect keys sorted by time, which
 * Animator::add_state sees to before playback. A pointer from find stays valid while other names
 * come and go, since map entries do not move, but it dies when its own name is removed.
 */
#include "engine/fx/animation_clip.h"

#include "engine/render/sorted_renderer.h"
#include "engine/ui/graphic.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

float AnimationTrack::sample(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key strictly after t; the early returns guarantee a key on both sides. Keys
    // (0, 0) and (2, 10) at t 0.5 give 2.5. Where two inner keys share a time, the later one
    // applies from that time on, which makes a jump.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    bool stepped = interpolation == Interpolation::step || property == AnimatedProperty::active;
    if (stepped || b.time <= a.time) return a.value;
    return a.value + (b.value - a.value) * ((t - a.time) / (b.time - a.time));
}

float AnimationClip::duration() const {
    // A set length wins even over later keys. Otherwise a last key at 1.5 and an event at 2 give
    // 2, and an empty clip gives 0.
    if (length > 0) return length;
    float end = 0;
    for (const auto& tr : tracks)
        if (!tr.keys.empty()) end = std::max(end, tr.keys.back().time);
    for (const auto& e : events)
        end = std::max(end, e.time);
    return end;
}

AnimationClip& AnimationClip::add(AnimatedProperty p, std::vector<Keyframe> keys, std::string path,
                                  Interpolation interp) {
    AnimationTrack tr;
    tr.property = p;
    tr.keys = std::move(keys);
    tr.path = std::move(path);
    tr.interpolation = interp;
    tracks.push_back(std::move(tr));
    return *this;
}

AnimationClip& AnimationClip::add_named(std::string setter, std::vector<Keyframe> keys,
                                        std::string path, Interpolation interp) {
    add(AnimatedProperty::named, std::move(keys), std::move(path), interp);
    // add has just appended the track, so back() is the new one.
    tracks.back().setter = std::move(setter);
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string function, std::optional<int> arg) {
    events.push_back({time, std::move(function), arg});
    return *this;
}

namespace {
struct SetterTable {
    std::map<std::string, AnimationSetters::Setter, std::less<>> setters;
    std::set<std::string, std::less<>> warned;
};
SetterTable& table() {
    // Built on first use, so setters can be registered during static initialisation in any order.
    static SetterTable t;
    return t;
}
}  // namespace

void AnimationSetters::add(std::string name, Setter setter) {
    // Adding a name again replaces the function in place, so pointers already handed out call the
    // new one.
    table().setters[std::move(name)] = std::move(setter);
}

void AnimationSetters::remove(std::string_view name) {
    auto& setters = table().setters;
    if (auto it = setters.find(name); it != setters.end()) setters.erase(it);
}

const AnimationSetters::Setter* AnimationSetters::find(std::string_view name) {
    SetterTable& t = table();
    // Registered setters are looked up first, so one added under the built-in name takes
    // precedence.
    if (auto it = t.setters.find(name); it != t.setters.end()) return &it->second;
    if (name == kSpriteAlphaSetter) {
        // Built in: the alpha of whatever the object shows (sprite, text mesh or UI graphic).
        static const Setter alpha = [](GameObject& o, float a) {
            for (auto* r : o.get_components<SortedRenderer>())
                r->color.a = a;
            for (auto* g : o.get_components<Graphic>())
                g->color.a = a;
        };
        return &alpha;
    }
    // Names stay in warned for good, so a track bound again and again does not flood the log.
    if (t.warned.emplace(name).second)
        SNACK_WARN("animation: no property setter named '" << name << "'; that track is skipped");
    return nullptr;
}

}  // namespace engine
