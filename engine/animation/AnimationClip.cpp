/*
 * Builds keyframe curves and samples them at a given time. key() inserts in time order, and the
 * samplers rely on that order for a binary search. Outside the keyed range the nearest end key
 * holds, and nothing here wraps time, so a looping caller passes a time already folded into the
 * clip.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

namespace {

// The keys around `time` and how far between them it lies.
struct Span {
    const Keyframe* from;
    const Keyframe* to;
    float t;
};

// Needs at least one key, which both samplers check first. With keys at 0, 1 and 3, time 1.5 gives
// the keys at 1 and 3 and t = 0.25. The pointers last only while `keys` is unchanged.
Span span(const std::vector<Keyframe>& keys, float time) {
    if (time <= keys.front().time) return {&keys.front(), &keys.front(), 0.f};
    if (time >= keys.back().time) return {&keys.back(), &keys.back(), 0.f};
    // The first key later than `time`. The two end checks above ensure it is neither begin() nor
    // end(), so the key before it exists.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float at, const Keyframe& key) { return at < key.time; });
    const Keyframe& to = *next;
    const Keyframe& from = *(next - 1);
    const float width = to.time - from.time;
    return {&from, &to, width > 0.f ? (time - from.time) / width : 0.f};
}

}  // namespace

Vec3 TransformCurve::sampleVector(float time) const {
    // The neutral value: a scale of 0 would collapse the part.
    if (keys.empty()) return property == AnimatedProperty::Scale ? Vec3{1.f} : Vec3{0.f};
    const Span s = span(keys, time);
    return glm::mix(s.from->value, s.to->value, s.t);
}

Quat TransformCurve::sampleRotation(float time) const {
    if (keys.empty()) return identityRotation();
    const Span s = span(keys, time);
    // Keys are close together, so a normalized lerp (on the shorter arc) serves for a slerp.
    const Quat& a = s.from->rotation;
    // q and -q are the same rotation; flipping one when the dot is negative keeps the blend on the
    // shorter arc.
    const Quat b = glm::dot(a, s.to->rotation) < 0.f ? -s.to->rotation : s.to->rotation;
    return glm::normalize(a * (1.f - s.t) + b * s.t);
}

AnimationClip& AnimationClip::key(const std::string& path, AnimatedProperty property, float time,
                                  const Vec3& value) {
    auto curve = std::find_if(curves.begin(), curves.end(), [&](const TransformCurve& c) {
        return c.path == path && c.property == property;
    });
    if (curve == curves.end()) {
        curves.push_back(TransformCurve{path, property, {}});
        curve = curves.end() - 1;
    }
    // A key at an already used time goes after the existing one, which makes a step between the
    // two values.
    auto at = std::upper_bound(curve->keys.begin(), curve->keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    curve->keys.insert(at, Keyframe{time, value});
    return *this;
}

AnimationClip& AnimationClip::swing(const std::string& path, AnimatedProperty property,
                                    const Vec3& from, const Vec3& to) {
    // With a length of 2 the keys land at 0, 1 and 2. The length is read now, so changing it later
    // does not move them.
    key(path, property, 0.f, from);
    key(path, property, length * 0.5f, to);
    return key(path, property, length, from);
}

}  // namespace engine
