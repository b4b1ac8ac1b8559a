/*
 * Names the pop activity and its texts, and builds its content list from the shared collect names,
 * the popping names and three terms of its own.
 */
#pragma once

#include "game/activities/collect/CollectNames.h"

namespace starmane::pop_names {

inline constexpr std::string_view Kind = "pop";

inline constexpr engine::TermName Hint{"PopHint"};
inline constexpr engine::TermName BalloonsWon{"BalloonsWon"};
inline constexpr engine::TermName SnowmenWon{"SnowmenWon"};

inline engine::ContentNames declare() {
    engine::ContentNames names = collect_names::declare(std::string(Kind));
    return collect_names::declarePopping(names).add(Hint, BalloonsWon, SnowmenWon);
}

}  // namespace starmane::pop_names
