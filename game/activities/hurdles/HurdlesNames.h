#pragma once

#include "game/activities/collect/CollectNames.h"
#include "game/activities/collect/TargetAutoplay.h"

namespace starmane::hurdles_names {

inline constexpr std::string_view Kind = "hurdles";

inline constexpr engine::TermName Hint{"HurdlesHint"};
inline constexpr engine::TermName Won{"HurdlesWon"};

inline engine::ContentNames declare() {
    return collect_names::declare(std::string(Kind)).add(Hint, Won);
}

}  // namespace starmane::hurdles_names

namespace starmane::autoplay {

// Metres before a hurdle at which the unicorn jumps: its take-off clears the bar's far side.
inline constexpr float kHurdleTakeOff = 2.4f;

// Lines up in front of the hurdle shown, runs at it and jumps just before it.
inline StrategyPointer hurdlesAutoplay() {
    return std::make_unique<TargetAutoplay>(
        "hurdles",
        crossTargets(std::string(hurdles_names::Kind),
                     {[](const engine::SceneObject&, bool) { return true; }, kHurdleTakeOff}));
}

}  // namespace starmane::autoplay
