/*
 * Gathers the journey's names and declares them together with those of the chase and water
 * activities.
 */
#pragma once

#include "game/activities/chase/ChaseNames.h"
#include "game/activities/water/WaterNames.h"

namespace starmane::journey_names {

inline constexpr std::string_view Kind = "journey";

inline constexpr engine::StateName Celebrate{"For_the_buck"};
// The trailing space belongs to the name and has to stay for it to match.
inline constexpr engine::SoundName Neigh{"happyhorsevoice "};
inline constexpr engine::TermName Hint{"JourneyHint"};
inline constexpr engine::TermName Won{"JourneyWon"};

inline engine::ContentNames declare() {
    engine::ContentNames names = chase_names::declare(std::string(Kind));
    names.add(Hint, Won);
    return water_names::declare(names);
}

}  // namespace starmane::journey_names
