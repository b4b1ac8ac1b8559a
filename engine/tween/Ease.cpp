/*
 * Computes easing curves from a few "in" shapes. evaluate() clamps progress to [0, 1] and picks a
 * shape, and the helpers out() and inOut() derive the other two forms by mirroring it, so most
 * curves need only one formula. Bounce is the exception: its "out" form is written directly and
 * the "in" form is mirrored from it. A name table lets easeFromName() turn text into the enum
 * value that evaluate() takes.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine::tween {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float back = 1.70158f;

float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The in-out form of an "in" curve: the first half eases in, the second mirrors it.
template <class In>
float inOut(In in, float t) {
    // Both halves meet at 0.5 provided in(1) is 1. For a square curve, t = 0.25 gives 0.25 * 0.5 =
    // 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2.f * t) * 0.5f : 1.f - in(2.f - 2.f * t) * 0.5f;
}
template <class In>
float out(In in, float t) {
    // Runs the curve from its far end and flips it: a square curve at t = 0.25 gives 1 - 0.75 *
    // 0.75 = 0.4375.
    return 1.f - in(1.f - t);
}

float inPower(float t, int power) {
    return std::pow(t, static_cast<float>(power));
}
float inSine(float t) {
    return 1.f - std::cos(t * pi * 0.5f);
}
float inExpo(float t) {
    // The power alone gives 2^-10, about 0.001, at t = 0, so the start is pinned to exactly 0.
    return t <= 0.f ? 0.f : std::exp2(10.f * t - 10.f);
}
float inCirc(float t) {
    return 1.f - std::sqrt(std::max(0.f, 1.f - t * t));
}
float inBack(float t, float overshoot = back) {
    // Dips below zero before it rises: with the default overshoot, t = 0.5 gives about 0.338 -
    // 0.425 = -0.088. It is 1 at t = 1 for any overshoot, since the two terms differ by 1 there.
    return (overshoot + 1.f) * t * t * t - overshoot * t * t;
}
// Overshoots less per half, as the in-out form usually does.
float inBackHalf(float t) {
    return inBack(t, back * 1.525f);
}
float inElastic(float t) {
    // Both ends are pinned because the damped sine isn't exactly 0 at t = 0, and rounding could
    // miss 1 at t = 1.
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    return -std::exp2(10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * (2.f * pi / 3.f));
}
float inBounce(float t) {
    return 1.f - outBounce(1.f - t);
}

// Each Ease value has one entry here. A new curve needs its entry, a larger array size and a case
// in evaluate().
constexpr std::array<std::pair<std::string_view, Ease>, 31> names{{
    {"linear", Ease::Linear},           {"inQuad", Ease::InQuad},
    {"outQuad", Ease::OutQuad},         {"inOutQuad", Ease::InOutQuad},
    {"inCubic", Ease::InCubic},         {"outCubic", Ease::OutCubic},
    {"inOutCubic", Ease::InOutCubic},   {"inQuart", Ease::InQuart},
    {"outQuart", Ease::OutQuart},       {"inOutQuart", Ease::InOutQuart},
    {"inQuint", Ease::InQuint},         {"outQuint", Ease::OutQuint},
    {"inOutQuint", Ease::InOutQuint},   {"inSine", Ease::InSine},
    {"outSine", Ease::OutSine},         {"inOutSine", Ease::InOutSine},
    {"inExpo", Ease::InExpo},           {"outExpo", Ease::OutExpo},
    {"inOutExpo", Ease::InOutExpo},     {"inCirc", Ease::InCirc},
    {"outCirc", Ease::OutCirc},         {"inOutCirc", Ease::InOutCirc},
    {"inBack", Ease::InBack},           {"outBack", Ease::OutBack},
    {"inOutBack", Ease::InOutBack},     {"inElastic", Ease::InElastic},
    {"outElastic", Ease::OutElastic},   {"inOutElastic", Ease::InOutElastic},
    {"inBounce", Ease::InBounce},       {"outBounce", Ease::OutBounce},
    {"inOutBounce", Ease::InOutBounce},
}};

}  // namespace

float evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    // Binds the exponent, because out() and inOut() call their curve with one argument.
    auto power = [](int p) { return [p](float x) { return inPower(x, p); }; };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return power(2)(t);
        case Ease::OutQuad:
            return out(power(2), t);
        case Ease::InOutQuad:
            return inOut(power(2), t);
        case Ease::InCubic:
            return power(3)(t);
        case Ease::OutCubic:
            return out(power(3), t);
        case Ease::InOutCubic:
            return inOut(power(3), t);
        case Ease::InQuart:
            return power(4)(t);
        case Ease::OutQuart:
            return out(power(4), t);
        case Ease::InOutQuart:
            return inOut(power(4), t);
        case Ease::InQuint:
            return power(5)(t);
        case Ease::OutQuint:
            return out(power(5), t);
        case Ease::InOutQuint:
            return inOut(power(5), t);
        case Ease::InSine:
            return inSine(t);
        case Ease::OutSine:
            return out(inSine, t);
        case Ease::InOutSine:
            return inOut(inSine, t);
        case Ease::InExpo:
            return inExpo(t);
        case Ease::OutExpo:
            return t >= 1.f ? 1.f : out(inExpo, t);
        case Ease::InOutExpo:
            return inOut(inExpo, t);
        case Ease::InCirc:
            return inCirc(t);
        case Ease::OutCirc:
            return out(inCirc, t);
        case Ease::InOutCirc:
            return inOut(inCirc, t);
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            // Wrapped in a lambda because a default argument is lost when a function is passed as
            // a value, and out() would then call inBack() with too few arguments.
            return out([](float x) { return inBack(x); }, t);
        case Ease::InOutBack:
            return inOut(inBackHalf, t);
        case Ease::InElastic:
            return inElastic(t);
        case Ease::OutElastic:
            return out(inElastic, t);
        case Ease::InOutElastic:
            return inOut(inElastic, t);
        case Ease::InBounce:
            return inBounce(t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return inOut(inBounce, t);
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    for (const auto& [text, ease] : names) {
        if (text == name) return ease;
    }
    return std::nullopt;
}

}  // namespace engine::tween
