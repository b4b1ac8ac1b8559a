#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

enum class AnimatedProperty { Position, Rotation, Scale };

struct Keyframe {
    Keyframe() = default;
    Keyframe(float seconds, const Vec3& keyValue)
        : time(seconds), value(keyValue), rotation(fromEulerDegrees(keyValue)) {}

    float time = 0.f;                    // seconds
    Vec3 value{0.f};                     // rotation: Euler degrees
    Quat rotation = identityRotation();  // `value` as a rotation, made once
};

// One local property of one part of the model over time, linearly between keys (rotations by
// slerp). `path` names the part below the animated object ("Body/Neck"); empty is the object.
struct TransformCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Rotation;
    std::vector<Keyframe> keys;  // sorted by time

    Vec3 sampleVector(float time) const;
    Quat sampleRotation(float time) const;
};

// A procedural clip: curves that move the model's parts (legs, neck, tail, wings, a door).
class AnimationClip {
  public:
    std::string name;
    float length = 1.f;  // seconds
    bool loop = true;
    // Moves the animated object while the clip plays, when its animator applies root motion
    // (metres per second in the object's local frame).
    Vec3 rootVelocity{0.f};
    std::vector<TransformCurve> curves;

    AnimationClip() = default;
    AnimationClip(std::string clipName, float seconds, bool looping)
        : name(std::move(clipName)), length(seconds), loop(looping) {}

    // Adds a key (keeping keys sorted), creating the curve on first use.
    AnimationClip& key(const std::string& path, AnimatedProperty property, float time,
                       const Vec3& value);
    // A there-and-back swing from `from` to `to` and back over the clip's length.
    AnimationClip& swing(const std::string& path, AnimatedProperty property, const Vec3& from,
                         const Vec3& to);
};

}  // namespace engine
