#pragma once
// Hash-argument tweens: a call names its target and its settings as arguments.
//
//   htween::scale_to(obj, {{"x", 0.9}, {"y", 1.0}, {"time", 0.3}, {"easetype", 30},
//                          {"looptype", "pingPong"}, {"oncomplete", "scaleeffect"}});
//
// Arguments (names in any case):
//   position / scale / rotation  the target (a vector, or an object whose value is taken)
//   amount                       for the _by and _add calls
//   x, y, z                      single axes; the others keep their value
//   time [1] or speed            seconds, or units (degrees) per second over the distance
//   delay [0]                    seconds before it starts
//   easetype                     a name ("easeOutElastic") or code (0..32) [easeOutExpo]
//   looptype                     "none" / "loop" / "pingPong" or 0 / 1 / 2 [none]; loops run
//                                for ever
//   islocal [false]              local position or rotation instead of world
//   ignoretimescale [false]      real time
//   oncomplete                   operation called by name after every pass (each ping-pong
//                                leg), on oncompletetarget [the tweened object], with the int
//                                oncompleteparams if given
//
// A new move, scale or rotate tween on an object replaces its running one of the same kind,
// unless it is the same request again, which leaves the running one alone. Like a component
// of the object, a tween holds while its object is inactive. A missing object does nothing.

#include "engine/tween/hash_args.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_target.h"

namespace engine::htween {

inline constexpr Ease kDefaultEase = Ease::OutExpo;

Tween move_to(TweenTarget obj, const Args& args);
// Moves by "amount" (or x, y, z).
Tween move_by(TweenTarget obj, const Args& args);
// Jumps to "position" at once, then moves back to where it was.
Tween move_from(TweenTarget obj, const Args& args);

Tween scale_to(TweenTarget obj, const Args& args);
// Multiplies the scale by "amount".
Tween scale_by(TweenTarget obj, const Args& args);
// Adds "amount" to the scale.
Tween scale_add(TweenTarget obj, const Args& args);
Tween scale_from(TweenTarget obj, const Args& args);

// To Euler angles "rotation" (degrees), each axis the short way round unless the target is
// more than a full turn away, which spins all the way there.
Tween rotate_to(TweenTarget obj, const Args& args);
// Turns by "amount" full turns (x, y, z times 360 degrees).
Tween rotate_by(TweenTarget obj, const Args& args);
// Turns by "amount" degrees.
Tween rotate_add(TweenTarget obj, const Args& args);
Tween rotate_from(TweenTarget obj, const Args& args);

// The short forms: a target and a time, every other argument at its default.
Tween move_to(TweenTarget obj, Vec3 position, double time);
Tween scale_to(TweenTarget obj, Vec3 scale, double time);
Tween rotate_to(TweenTarget obj, Vec3 rotation, double time);

// The object's hash-argument tweens (not its fluent ones).
void stop(TweenTarget obj);
void pause(TweenTarget obj);
void resume(TweenTarget obj);
int count(TweenTarget obj);

}  // namespace engine::htween
