/*
 * Names the race activity and adds its winning text to the content list of the chase activity.
 */
#pragma once

#include "game/activities/chase/ChaseNames.h"

namespace starmane::race_names {

inline constexpr std::string_view Kind = "race";

inline constexpr engine::TermName Won{"RaceWon"};

inline engine::ContentNames declare() {
    return chase_names::declare(std::string(Kind)).add(Won);
}

}  // namespace starmane::race_names
