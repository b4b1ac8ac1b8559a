#pragma once

#include <optional>
#include <string_view>

namespace engine::tween {

// The usual easing curves; each maps progress t in [0, 1] to an eased value that starts at 0
// and ends at 1 (back and elastic overshoot on the way).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

float evaluate(Ease ease, float t);

// "linear", "inQuad", "outBounce" …, for content files; nullopt for an unknown name.
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine::tween
