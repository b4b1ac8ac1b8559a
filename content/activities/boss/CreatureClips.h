#pragma once

#include "engine/animation/AnimationClip.h"

#include <cmath>
#include <memory>

// How the bosses' own clips (the bear's, the spider's) are made: from a pose at each moment.
namespace starmane::content::boss {

// A clip of `keys` + 1 poses over `seconds`, `at(phase)` giving the pose at a phase from 0 to 1
// and `key(clip, time, pose)` keying it; a loop ends on its first pose, so it joins up.
template <class KeyPose, class PoseAt>
std::shared_ptr<const engine::AnimationClip> sampledClip(const char* name, float seconds, bool loop,
                                                         int keys, KeyPose key, PoseAt at) {
    auto clip = std::make_shared<engine::AnimationClip>(name, seconds, loop);
    for (int i = 0; i <= keys; ++i) {
        const float phase = static_cast<float>(i) / static_cast<float>(keys);
        key(*clip, phase * seconds, at(loop && i == keys ? 0.f : phase));
    }
    return clip;
}

// A swing back and forth, `cycles` times over the phase.
inline float wave(float phase, float cycles = 1.f) {
    return std::sin(6.2831853f * phase * cycles);
}

}  // namespace starmane::content::boss
