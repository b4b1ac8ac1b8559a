#pragma once

#include "game/activities/collect/CollectNames.h"
#include "game/activities/collect/TargetAutoplay.h"

namespace starmane::gems_names {

inline constexpr std::string_view Kind = "gems";

inline constexpr engine::TermName Hint{"GemsHint"};
inline constexpr engine::TermName Won{"GemsWon"};

inline engine::ContentNames declare() {
    return collect_names::declare(std::string(Kind)).add(Hint, Won);
}

}  // namespace starmane::gems_names

namespace starmane::autoplay {

// Walks to the gem the act shows, and into it.
inline StrategyPointer gemHuntAutoplay() {
    return std::make_unique<TargetAutoplay>("gem hunt",
                                            walkIntoTargets(std::string(gems_names::Kind)));
}

}  // namespace starmane::autoplay
