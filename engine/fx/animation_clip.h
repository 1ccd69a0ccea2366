#pragma once
// Keyframe animation data: a clip is a set of tracks, each driving one property of the
// animated object or of a child found by path, plus named events that call an operation by
// name on the animated object when playback crosses their time.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// The setter name under which the sprite layer registers the sprite colour's alpha.
inline constexpr std::string_view kSpriteAlphaSetter = "alpha";

enum class AnimatedProperty {
    position_x,
    position_y,
    position_z,
    scale_x,
    scale_y,
    scale_z,
    scale,       // all three axes at once
    rotation_z,  // degrees, local
    active,      // > 0.5 is active; always stepped
    named,       // a float setter registered by name (see AnimationSetters)
};

enum class Interpolation { linear, step };

struct Keyframe {
    float time = 0;
    float value = 0;
};

struct AnimationTrack {
    AnimatedProperty property = AnimatedProperty::position_x;
    std::vector<Keyframe> keys;  // sorted by time when the clip is added to an animator
    std::string path;            // child path ("A/B") from the animated object; empty: itself
    std::string setter;          // for AnimatedProperty::named
    Interpolation interpolation = Interpolation::linear;

    // Value at time t: the first key's before it, the last key's after it.
    float sample(float t) const;
};

struct AnimationEvent {
    float time = 0;
    std::string function;  // operation name, sent to the animated object
    std::optional<int> arg;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // 0: the time of the last key or event
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    float duration() const;
    AnimationClip& add(AnimatedProperty p, std::vector<Keyframe> keys, std::string path = {},
                       Interpolation interp = Interpolation::linear);
    AnimationClip& add_named(std::string setter, std::vector<Keyframe> keys, std::string path = {},
                             Interpolation interp = Interpolation::linear);
    AnimationClip& add_alpha(std::vector<Keyframe> keys, std::string path = {}) {
        return add_named(std::string(kSpriteAlphaSetter), std::move(keys), std::move(path));
    }
    AnimationClip& event(float time, std::string function, std::optional<int> arg = {});
};

// Float properties other layers animate by name: the sprite layer registers
// kSpriteAlphaSetter, the UI its own. Program-wide, like the class registry.
class AnimationSetters {
  public:
    using Setter = std::function<void(GameObject&, float)>;
    static void add(std::string name, Setter setter);
    static void remove(std::string_view name);
    // nullptr and a warning (once per name) when nothing registered that name.
    static const Setter* find(std::string_view name);
};

}  // namespace engine
